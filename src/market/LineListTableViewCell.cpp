/*
 * Lays out one line-list row at fixed positions scaled by kit::Screen and fills it from a
 * LineListModel. The constructor places every subview once, and configure only sets texts, the
 * logo URL and the certification icons, so a reused cell is refilled without relayout. The icons
 * are rebuilt for each row inside certSuperView through the shared icon helpers. The call button
 * hands the displayed phone to callBlock.
 */
#include "market/LineListTableViewCell.h"

#include "common/Palette.h"
#include "kit/views/ImageView.h"
#include "kit/views/Label.h"
#include "kit/views/Screen.h"
#include "market/LineListModel.h"
#include "market/MarketImages.h"

#include <QPushButton>

namespace {

kit::Label *makeLabel(QWidget *parent, const QString &name, qreal pointSize, const QColor &color)
{
    auto *label = new kit::Label(parent);
    label->setObjectName(name);
    label->setFont(kit::Screen::font(pointSize));
    label->setTextColor(color);
    return label;
}

// Rounds the scaled floating-point frame to whole pixels, so every subview below goes through the
// same rounding.
QRect frameOf(qreal x, qreal y, qreal width, qreal height) { return QRectF(x, y, width, height).toRect(); }

} // namespace

LineListTableViewCell::LineListTableViewCell(QWidget *parent)
    : kit::TableViewCell(QStringLiteral("LineListTableViewCell"), parent)
{
    using kit::Screen;
    const qreal W = Screen::width();
    const qreal margin = Screen::w(40);
    const qreal logoSide = Screen::h(200);
    // The texts start right of the logo, with one margin before the logo and one after it.
    const qreal textLeft = margin * 2 + logoSide;
    const qreal textWidth = W - textLeft - margin;
    const QColor dark(51, 51, 51);
    const QColor grey(128, 128, 128);
    TitleImage = new kit::ImageView(this);
    TitleImage->setObjectName(QStringLiteral("TitleImage"));
    TitleImage->setGeometry(frameOf(margin, Screen::h(36), logoSide, logoSide));
    TitleImage->setCornerRadius(Screen::w(9));
    NameLabel = makeLabel(this, QStringLiteral("NameLabel"), 15, dark);
    // Leaves room on the right for three certification icons of w(58) each, which is the width
    // certSuperView takes.
    NameLabel->setGeometry(frameOf(textLeft, Screen::h(30), textWidth - 3 * Screen::w(58), Screen::h(70)));
    certSuperView = new QWidget(this);
    certSuperView->setObjectName(QStringLiteral("certSuperView"));
    certSuperView->setGeometry(
        frameOf(W - margin - 3 * Screen::w(58), Screen::h(44), 3 * Screen::w(58), Screen::w(44)));
    // The start and end regions split what remains after a w(70) arrow column between them.
    const qreal regionWidth = (textWidth - Screen::w(70)) / 2;
    startAddress = makeLabel(this, QStringLiteral("startAddress"), 13, dark);
    startAddress->setGeometry(frameOf(textLeft, Screen::h(106), regionWidth, Screen::h(64)));
    auto *arrow = makeLabel(this, QStringLiteral("arrow"), 13, palette::blue());
    arrow->setText(QStringLiteral("→"));
    arrow->setAlignment(Qt::AlignCenter);
    arrow->setGeometry(frameOf(textLeft + regionWidth, Screen::h(106), Screen::w(70), Screen::h(64)));
    endAddress = makeLabel(this, QStringLiteral("endAddress"), 13, dark);
    endAddress->setGeometry(
        frameOf(textLeft + regionWidth + Screen::w(70), Screen::h(106), regionWidth, Screen::h(64)));
    companyAddressLabel = makeLabel(this, QStringLiteral("companyAddressLabel"), 12, grey);
    companyAddressLabel->setGeometry(frameOf(textLeft, Screen::h(176), textWidth, Screen::h(60)));
    auto *rule = new QWidget(this);
    rule->setAttribute(Qt::WA_StyledBackground);
    rule->setStyleSheet(palette::styleSheet(QStringLiteral("background: {ruleGrey};")));
    rule->setGeometry(frameOf(margin, Screen::h(276), W - 2 * margin, 1));
    phoneNumberLabel = makeLabel(this, QStringLiteral("phoneNumberLabel"), 13, dark);
    // The bottom row divides the width by fractions: the phone takes 42%, the call button starts
    // at 43% and is 16% wide, and the follower count runs from 62% up to the caption's w(120)
    // column at the right margin.
    phoneNumberLabel->setGeometry(frameOf(margin, Screen::h(296), W * 0.42, Screen::h(110)));
    callButton = new QPushButton(QStringLiteral("拨打"), this);
    callButton->setObjectName(QStringLiteral("callButton"));
    callButton->setFont(Screen::font(13));
    callButton->setStyleSheet(
        palette::styleSheet(QStringLiteral("QPushButton { color: white; background: {blue}; border: none;"
                                           " border-radius: 4px; }")));
    callButton->setGeometry(frameOf(margin + W * 0.43, Screen::h(316), W * 0.16, Screen::h(70)));
    connect(callButton, &QPushButton::clicked, this, &LineListTableViewCell::call);
    attentionLabel = makeLabel(this, QStringLiteral("attentionLabel"), 13, QColor(255, 150, 0));
    attentionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    attentionLabel->setGeometry(frameOf(W * 0.62, Screen::h(296), W * 0.38 - margin - Screen::w(120), Screen::h(110)));
    auto *attentionCaption = makeLabel(this, QStringLiteral("attentionCaption"), 12, grey);
    attentionCaption->setText(QStringLiteral("人关注"));
    attentionCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    attentionCaption->setGeometry(frameOf(W - margin - Screen::w(120), Screen::h(296), Screen::w(120), Screen::h(110)));
}

void LineListTableViewCell::configure(const LineListModel &model)
{
    // Clearing first keeps a reused cell from showing the previous row's logo while the new URL
    // loads.
    TitleImage->setImage({});
    TitleImage->setImageWithURL(QUrl(model.cust_logo));
    NameLabel->setText(model.cust_name);
    attentionLabel->setText(QString::number(model.concern_count));
    // The three parts are joined without separators, and a null part adds nothing.
    startAddress->setText(model.custom_province + model.custom_city + model.custom_country);
    endAddress->setText(model.receiver_province + model.receiver_city + model.receiver_country);
    companyAddressLabel->setText(model.cust_regadd);
    phoneNumberLabel->setText(model.cust_tel);
    showCertIcons(model.certIcons);
}

void LineListTableViewCell::call()
{
    // Nothing happens when no callBlock is set. The number passed is the label text that configure
    // wrote.
    if (callBlock)
        callBlock(phoneNumberLabel->text());
}

// Reads the names back from the icon views' imageName property, so it reports what showCertIcons
// actually put on screen.
QStringList LineListTableViewCell::certImageNames() const { return namesOfIcons(m_certIcons); }

// Left to right in the order of `cert`; the icons of the row shown before go first.
void LineListTableViewCell::showCertIcons(const QStringList &names)
{
    const qreal side = kit::Screen::w(44);
    // Icon i sits at x = i × w(58) with side w(44), which leaves w(14) between icons, and three
    // icons fill certSuperView's width exactly.
    showNamedIcons(m_certIcons, certSuperView, names,
                   [side](int i, int) { return frameOf(i * kit::Screen::w(58), 0, side, side); });
}
