#pragma once
// What a screen shows in the navigation bar while it is on top of a stack.
#include "kit/controllers/BarButtonItem.h"

#include <QObject>
#include <QPointer>

namespace kit {

class NavigationItem : public QObject
{
    Q_OBJECT
public:
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QList<BarButtonItem> leftBarButtonItems() const { return m_left; }
    QList<BarButtonItem> rightBarButtonItems() const { return m_right; }
    void setLeftBarButtonItem(const BarButtonItem &item) { setLeftBarButtonItems({item}); }
    void setRightBarButtonItem(const BarButtonItem &item) { setRightBarButtonItems({item}); }
    void setLeftBarButtonItems(const QList<BarButtonItem> &items);
    void setRightBarButtonItems(const QList<BarButtonItem> &items);
    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides);
    // A custom view in place of the title text.
    QWidget *titleView() const { return m_titleView; }
    void setTitleView(QWidget *view);

Q_SIGNALS:
    void changed();

private:
    QString m_title;
    QList<BarButtonItem> m_left;
    QList<BarButtonItem> m_right;
    bool m_hidesBackButton = false;
    QPointer<QWidget> m_titleView;
};

} // namespace kit
