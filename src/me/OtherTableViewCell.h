#pragma once
// A menu row of the personal tab: an icon, a title, a text on the right, a badge, and a separator along
// the bottom, 360/414 of the screen wide unless its row asks for more.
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
    CustomLabel *redLabel = nullptr;
    QWidget *lineView = nullptr;
    QWidget *shangLineView = nullptr;
    // The bottom separator's height, in points (left as laid out).
    qreal lineHeightConstraint = 1;

    // The separator's width as a menu row has it.
    static qreal defaultLineWidth();
    qreal lineViewWidthConstraint() const { return m_lineWidth; }
    void setLineViewWidthConstraint(qreal width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutLines();

    qreal m_lineWidth;
};
