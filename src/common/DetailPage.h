#pragma once
// The scrolling page of a detail screen: its cards one under the other from the top, as wide as the page and as
// tall as their texts need (long texts wrap), scrolled when they are taller than what the screen leaves them.
#include "kit/views/ScrollView.h"

#include <QList>

class DetailPage : public kit::ScrollView
{
    Q_OBJECT
public:
    // The cards move into the page.
    DetailPage(const QList<QWidget *> &cards, QWidget *parent);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The content takes the page's width and the height its cards need at that width.
    void fitContent();
};
