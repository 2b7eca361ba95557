#include "messages/MyPublishTableViewCell.h"

#include "common/CustomLabel.h"
#include "kit/views/Screen.h"

#include <QPushButton>

using kit::Screen;

namespace {

const QColor kDarkText(0x33, 0x33, 0x33);
const QColor kGreyText(0x99, 0x99, 0x99);

} // namespace

MyPublishTableViewCell::MyPublishTableViewCell(QWidget *parent)
    : kit::TableViewCell(QStringLiteral("MyPublishTableViewCell"), parent)
{
    carHeightAndTypeLabel = makeLabel("carHeightAndTypeLabel", 15, kDarkText);
    timeLabel = makeLabel("timeLabel", 12, kGreyText);
    timeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stardAddressLabel = makeLabel("stardAddressLabel", 13, kDarkText);
    endAddressLabel = makeLabel("endAddressLabel", 13, kDarkText);
    m_arrow = new kit::Label(QStringLiteral("→"), this);
    m_arrow->setAlignment(Qt::AlignCenter);
    m_arrow->setTextColor(kGreyText);
    stateLabel = new kit::Label(this);
    stateLabel->setObjectName(QStringLiteral("stateLabel"));
    stateLabel->setAlignment(Qt::AlignCenter);
    stateLabel->setFont(Screen::font(11));
    stateLabel->setTextColor(Qt::white);
    m_editButton = new QPushButton(QStringLiteral("编辑"), this);
    m_editButton->setObjectName(QStringLiteral("editButton"));
    m_editButton->setFocusPolicy(Qt::NoFocus);
    m_editButton->setFont(Screen::font(13));
    m_editButton->setStyleSheet(QStringLiteral("QPushButton{background:white;color:#67a9eb;border:1px solid #67a9eb;"
                                               "border-radius:%1px;}")
                                    .arg(Screen::width() * 3.0 / 414.0));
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
    stateLabel->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: %2px;")
                                  .arg(color.name())
                                  .arg(Screen::width() * 3.0 / 414.0));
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
    const int half = height() / 2;
    const int top = qRound(Screen::h(14));
    const QSize button(qRound(Screen::w(150)), qRound(Screen::h(66)));
    const int rightWidth = qRound(Screen::w(330));
    const int leftWidth = width() - 2 * side - rightWidth;
    const int vehicleWidth
        = qMin(leftWidth - qRound(Screen::w(150)),
               carHeightAndTypeLabel->fontMetrics().horizontalAdvance(carHeightAndTypeLabel->text()));
    carHeightAndTypeLabel->setGeometry(side, top, vehicleWidth, half - top);
    const QSize tag(stateLabel->fontMetrics().horizontalAdvance(stateLabel->text()) + qRound(Screen::w(24)),
                    qRound(Screen::h(48)));
    stateLabel->setGeometry(side + vehicleWidth + qRound(Screen::w(20)), top + (half - top - tag.height()) / 2,
                            tag.width(), tag.height());
    timeLabel->setGeometry(width() - side - rightWidth, top, rightWidth, half - top);
    const int arrow = qRound(Screen::w(60));
    const int place = (leftWidth - arrow) / 2;
    stardAddressLabel->setGeometry(side, half, place, half - top);
    m_arrow->setGeometry(side + place, half, arrow, half - top);
    endAddressLabel->setGeometry(side + place + arrow, half, place, half - top);
    m_editButton->setGeometry(width() - side - button.width(), half + (half - top - button.height()) / 2,
                              button.width(), button.height());
}
