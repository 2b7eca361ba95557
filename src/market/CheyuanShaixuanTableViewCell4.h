#pragma once
// Three independent toggles ("行驶证", "驾照", "车辆照片"). A tap flips the tapped button and tells its block.
#include "kit/views/TableViewCell.h"

#include <functional>

class QPushButton;

class CheyuanShaixuanTableViewCell4 : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit CheyuanShaixuanTableViewCell4(QWidget *parent = nullptr);

    Q_INVOKABLE void awakeFromNib();
    // The buttons' actions, run once a tap has flipped the button's selected flag.
    void firdstBtnClicked();
    void secondBtnClicked();
    void thirdBtnClicked();

    QPushButton *firstBtn = nullptr;
    QPushButton *secondBtn = nullptr;
    QPushButton *thirdBtn = nullptr;
    std::function<void(bool)> firstBtnBlock;
    std::function<void(bool)> SecondBtnBlock;
    std::function<void(bool)> thirdBtnBlock;
};
