#pragma once
// Two mutually exclusive choices ("短驳", "干线"). A tap flips the tapped button; choosing one clears the
// other without telling its block. The owner brings the flags in line with its state on each configuration.
#include "kit/views/TableViewCell.h"

#include <functional>

class QPushButton;

class CheyuanTableViewCell3 : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit CheyuanTableViewCell3(QWidget *parent = nullptr);

    Q_INVOKABLE void awakeFromNib();
    // The buttons' actions, run once a tap has flipped the button's selected flag.
    void firstBtnClicked();
    void secondBtnClicked();

    QPushButton *firstBtn = nullptr;
    QPushButton *secondBtn = nullptr;
    std::function<void(bool)> firstBtnBlock;
    std::function<void(bool)> SecondBtnBlock;

private:
    void choose(QPushButton *tapped, QPushButton *other, const std::function<void(bool)> &block);
};
