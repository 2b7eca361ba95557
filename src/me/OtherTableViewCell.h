#pragma once
// A menu row of the personal tab: an icon, a title, a text on the right and a separator along the bottom,
// 360/414 of the screen wide.
#include "kit/views/TableViewCell.h"

class CustomLabel;
class QPushButton;

class OtherTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit OtherTableViewCell(QWidget *parent = nullptr);

    QPushButton *TitleImageBtn = nullptr;
    CustomLabel *Title = nullptr;
    CustomLabel *subTitle = nullptr;
    QWidget *lineView = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
