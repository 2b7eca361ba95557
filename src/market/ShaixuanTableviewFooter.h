#pragma once
// The clear button under a filter panel's table; the owner resets its choices in clearBlock.
#include <QWidget>

#include <functional>

class QPushButton;

class ShaixuanTableviewFooter : public QWidget
{
    Q_OBJECT
public:
    explicit ShaixuanTableviewFooter(QWidget *parent = nullptr);

    // Rounds the button and draws its #999999 border.
    Q_INVOKABLE void awakeFromNib();
    void clearClicked();

    QPushButton *clearBtn = nullptr;
    std::function<void()> clearBlock;
};
