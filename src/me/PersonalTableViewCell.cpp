#include "me/PersonalTableViewCell.h"

#include "common/CustomLabel.h"
#include "common/Palette.h"
#include "kit/views/ImageView.h"
#include "kit/views/Screen.h"

#include <QEvent>
#include <QMouseEvent>

using kit::Screen;

PersonalTableViewCell::PersonalTableViewCell(QWidget *parent)
    : kit::TableViewCell(QStringLiteral("PersonalTableViewCell"), parent)
{
    setSelectionStyle(SelectionStyle::None);
    setAccessoryType(Accessory::DisclosureIndicator);
    titleLabel = new CustomLabel(this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setFont(Screen::font(15));
    titleLabel->setTextColor(palette::rowText());
    subTitleLbale = new CustomLabel(this);
    subTitleLbale->setObjectName(QStringLiteral("subTitleLbale"));
    subTitleLbale->setFont(Screen::font(14));
    subTitleLbale->setTextColor(palette::captionGrey());
    subTitleLbale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    headerImageview = new kit::ImageView(this);
    headerImageview->setObjectName(QStringLiteral("headerImageview"));
    headerImageview->setContentMode(kit::ImageView::ContentMode::AspectFill);
    headerImageview->setCornerRadius(Screen::w(84));
    headerImageview->setStyleSheet(palette::styleSheet(QStringLiteral("border: 1px solid {ruleGrey};")));
    headerImageview->installEventFilter(this);
}

void PersonalTableViewCell::select()
{
    if (selectBlock)
        selectBlock();
}

void PersonalTableViewCell::tapShowImage()
{
    if (showImageBlock)
        showImageBlock(headerImageview);
}

// The thumbnail's tap recogniser: a press and release on it, which the row under it does not see.
bool PersonalTableViewCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != headerImageview)
        return kit::TableViewCell::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress)
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (headerImageview->rect().contains(mouse->position().toPoint()))
            tapShowImage();
        return true;
    }
    return kit::TableViewCell::eventFilter(watched, event);
}

void PersonalTableViewCell::resizeEvent(QResizeEvent *event)
{
    kit::TableViewCell::resizeEvent(event);
    const int side = qRound(Screen::w(45));
    // Room for the disclosure chevron the row draws at its right edge.
    constexpr int accessory = 34;
    titleLabel->setGeometry(side, 0, width() / 3, height());
    const int thumbnail = qRound(Screen::w(168));
    headerImageview->setGeometry(width() - accessory - thumbnail, (height() - thumbnail) / 2, thumbnail, thumbnail);
    subTitleLbale->setGeometry(width() / 3, 0, width() - width() / 3 - accessory, height());
}
