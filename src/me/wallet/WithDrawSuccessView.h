#pragma once
// The success card of a withdrawal, laid over the pad's card: its close mark and its button both run
// closeBlock and take the card away.
#include <QWidget>

#include <functional>

class WithDrawSuccessView : public QWidget
{
    Q_OBJECT
public:
    explicit WithDrawSuccessView(QWidget *parent = nullptr);

    // Rounds the card; the nib calls it once the card is built.
    Q_INVOKABLE void awakeFromNib();

    // The close mark's action (hides QWidget::close on purpose: closing the card is this).
    void close();
    // The button's action.
    void cancle();

    std::function<void()> closeBlock;
};
