#include "messages/MyPublishTableViewCell.h"

#include "common/CustomLabel.h"
#include "common/Palette.h"
#include "common/TextWidth.h"
#include "kit/views/Screen.h"

#include <QPushButton>

using kit::Screen;

MyPublishTableViewCell::MyPublishTableViewCell(QWidget *parent)
    : kit::TableViewCell(QStringLiteral("MyPublishTableViewCell"), parent)
{
    carHeightAndTypeLabel = makeLabel("carHeightAndTypeLabel", 15, palette::rowText());
    timeLabel = makeLabel("timeLabel", 12, palette::captionGrey());
    timeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stardAddressLabel = makeLabel("stardAddressLabel", 13, palette::rowText());
    endAddressLabel = makeLabel("endAddressLabel", 13, palette::rowText());
    m_arrow = new kit::Label(QStringLiteral("→"), this);
    m_arrow->setAlignment(Qt::AlignCenter);
    m_arrow->setTextColor(palette::captionGrey());
    stateLabel = new kit::Label(this);
    stateLabel->setObjectName(QStringLiteral("stateLabel"));
    stateLabel->setAlignment(Qt::AlignCenter);
    stateLabel->setFont(Screen::font(11));
    stateLabel->setTextColor(Qt::white);
    m_editButton = new QPushButton(QStringLiteral("编辑"), this);
    m_editButton->setObjectName(QStringLiteral("editButton"));
    m_editButton->setFocusPolicy(Qt::NoFocus);
    m_editButton->setFont(Screen::font(13));
    m_editButton->setStyleSheet(palette::styleSheet(QStringLiteral("QPushButton{background:white;color:{blue};"
                                                                   "border:1px solid {blue};border-radius:%1px;}"))
                                    .arg(Screen::w(9)));
    connect(m_editButton, &QPushButton::clicked, this, [this] { edit(); });
}

CustomLabel *MyPublishTableViewCell::makeLabel(const char *outlet, qreal points, const QColor &color)
{
    auto *label = new CustomLabel(this);
    label->setObjectName(QLatin1String(outlet));
    label->setFont(Screen::font(points));
    label->setTextColor(color);
    return label;
}

// The tag's corners: a radius of 3/414 of the screen width. Set after the texts: the tag follows the vehicle.
void MyPublishTableViewCell::setState(const QString &text, const QColor &color)
{
    stateLabel->setText(text);
    stateLabel->setStyleSheet(
        QStringLiteral("background: %1; color: white; border-radius: %2px;").arg(color.name()).arg(Screen::w(9)));
    layoutViews();
}

void MyPublishTableViewCell::edit()
{
    if (editBlock)
        editBlock();
}

// A reused cell must not edit the offer of the row it showed before.
void MyPublishTableViewCell::prepareForReuse()
{
    kit::TableViewCell::prepareForReuse();
    editBlock = {};
}

void MyPublishTableViewCell::resizeEvent(QResizeEvent *event)
{
    kit::TableViewCell::resizeEvent(event);
    layoutViews();
}

// Vehicle and tag over the route on the left, time over the edit button on the right; the tag stands right
// after the vehicle text.
void MyPublishTableViewCell::layoutViews()
{
    const int side = qRound(Screen::w(40));
    const int gap = qRound(Screen::w(20));
    const int half = height() / 2;
    const int top = qRound(Screen::h(14));
    const int lineHeight = half - top;
    const int timeWidth = wholeTextWidth(*timeLabel);
    timeLabel->setGeometry(width() - side - timeWidth, top, timeWidth, lineHeight);
    const QSize tag(wholeTextWidth(*stateLabel) + qRound(Screen::w(24)), qRound(Screen::h(48)));
    // The time and the tag stand whole; the vehicle text, one of a few short types and lengths, takes the rest.
    const int vehicleRoom = timeLabel->x() - side - 2 * gap - tag.width();
    const int vehicleWidth = qMin(vehicleRoom, wholeTextWidth(*carHeightAndTypeLabel));
    carHeightAndTypeLabel->setGeometry(side, top, vehicleWidth, lineHeight);
    stateLabel->setGeometry(side + vehicleWidth + gap, top + (lineHeight - tag.height()) / 2, tag.width(),
                            tag.height());
    const QSize button(qRound(Screen::w(150)), qRound(Screen::h(66)));
    m_editButton->setGeometry(width() - side - button.width(), half + (lineHeight - button.height()) / 2,
                              button.width(), button.height());
    const int arrow = qRound(Screen::w(60));
    const int place = (m_editButton->x() - gap - side - arrow) / 2;
    stardAddressLabel->setGeometry(side, half, place, lineHeight);
    m_arrow->setGeometry(side + place, half, arrow, lineHeight);
    endAddressLabel->setGeometry(side + place + arrow, half, place, lineHeight);
}
