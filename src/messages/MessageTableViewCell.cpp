#include "messages/MessageTableViewCell.h"

#include "common/CustomLabel.h"
#include "common/Palette.h"
#include "kit/views/ImageView.h"
#include "kit/views/Screen.h"

using kit::Screen;

MessageTableViewCell::MessageTableViewCell(QWidget *parent)
    : kit::TableViewCell(QStringLiteral("MessageTableViewCell"), parent)
{
    titleImageview = new kit::ImageView(this);
    titleImageview->setObjectName(QStringLiteral("titleImageview"));
    titleImageview->setContentMode(kit::ImageView::ContentMode::AspectFit);
    TitleLabel = makeLabel("TitleLabel", 16, palette::rowText());
    subTitleLabel = makeLabel("subTitleLabel", 13, palette::captionGrey());
    timeLabel = makeLabel("timeLabel", 12, palette::captionGrey());
    timeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    numberLabel = makeLabel("numberLabel", 9, Qt::white);
    numberLabel->setAlignment(Qt::AlignCenter);
    // The badge's corners: a radius of 5/414 of the screen width.
    numberLabel->setStyleSheet(
        QStringLiteral("background: #fe5a23; color: white; border-radius: %1px;").arg(int(Screen::w(15))));
    m_line = new QWidget(this);
    m_line->setObjectName(QStringLiteral("line"));
    m_line->setStyleSheet(palette::styleSheet(QStringLiteral("background: {ruleGrey};")));
    setSeparatorVisible(false);
}

CustomLabel *MessageTableViewCell::makeLabel(const char *name, qreal fontSize, const QColor &color)
{
    auto *label = new CustomLabel(this);
    label->setObjectName(QLatin1String(name));
    // Screen::font is already this screen's size: awakeFromNib would scale it a second time.
    label->setFont(Screen::font(fontSize));
    label->setTextColor(color);
    return label;
}

void MessageTableViewCell::setNumberLabelWidthConstraint(qreal width)
{
    m_numberLabelWidth = width;
    layoutViews();
}

void MessageTableViewCell::setLineWidthConstraint(qreal width)
{
    m_lineWidth = width;
    layoutViews();
}

void MessageTableViewCell::resizeEvent(QResizeEvent *event)
{
    kit::TableViewCell::resizeEvent(event);
    layoutViews();
}

// Icon on the left, title over subtitle beside it, time at the top right with the badge below it; the
// separator runs along the bottom from the right edge, as wide as its constraint.
void MessageTableViewCell::layoutViews()
{
    const int h = height();
    const int iconSide = int(Screen::w(132));
    const int left = int(Screen::w(42));
    titleImageview->setGeometry(left, (h - iconSide) / 2, iconSide, iconSide);
    const int textLeft = left + iconSide + int(Screen::w(36));
    const int right = width() - int(Screen::w(42));
    const int timeWidth = int(Screen::w(240));
    const int lineHeight = h / 3;
    TitleLabel->setGeometry(textLeft, h / 2 - lineHeight, right - textLeft - timeWidth, lineHeight);
    subTitleLabel->setGeometry(textLeft, h / 2 + int(Screen::h(6)), right - textLeft, lineHeight);
    timeLabel->setGeometry(right - timeWidth, h / 2 - lineHeight, timeWidth, lineHeight);
    const int badge = int(Screen::w(48));
    numberLabel->setGeometry(right - int(m_numberLabelWidth), h / 2 + int(Screen::h(6)), int(m_numberLabelWidth),
                             badge);
    m_line->setGeometry(width() - int(m_lineWidth), h - 1, int(m_lineWidth), 1);
}
