#include "me/OtherTableViewCell.h"

#include "common/CustomLabel.h"
#include "kit/views/Screen.h"

#include <QPushButton>

using kit::Screen;

OtherTableViewCell::OtherTableViewCell(QWidget *parent)
    : kit::TableViewCell(QStringLiteral("OtherTableViewCell"), parent)
{
    setSelectionStyle(SelectionStyle::None);
    TitleImageBtn = new QPushButton(this);
    TitleImageBtn->setObjectName(QStringLiteral("TitleImageBtn"));
    TitleImageBtn->setFlat(true);
    TitleImageBtn->setFocusPolicy(Qt::NoFocus);
    TitleImageBtn->setAttribute(Qt::WA_TransparentForMouseEvents);
    Title = new CustomLabel(this);
    Title->setObjectName(QStringLiteral("Title"));
    Title->setFont(Screen::font(15));
    Title->setTextColor(QColor(0x33, 0x33, 0x33));
    subTitle = new CustomLabel(this);
    subTitle->setObjectName(QStringLiteral("subTitle"));
    subTitle->setFont(Screen::font(13));
    subTitle->setTextColor(QColor(0x99, 0x99, 0x99));
    subTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lineView = new QWidget(this);
    lineView->setObjectName(QStringLiteral("lineView"));
    lineView->setAttribute(Qt::WA_StyledBackground);
}

void OtherTableViewCell::resizeEvent(QResizeEvent *event)
{
    kit::TableViewCell::resizeEvent(event);
    const int side = qRound(Screen::w(45));
    const int icon = qRound(Screen::w(66));
    TitleImageBtn->setGeometry(side, (height() - icon) / 2, icon, icon);
    TitleImageBtn->setIconSize(QSize(icon, icon));
    const int titleX = side + icon + qRound(Screen::w(30));
    Title->setGeometry(titleX, 0, width() / 2, height());
    subTitle->setGeometry(width() / 2, 0, width() / 2 - side, height());
    const int lineWidth = qRound(Screen::width() * 360.0 / 414.0);
    lineView->setGeometry(width() - lineWidth, height() - 1, lineWidth, 1);
}
