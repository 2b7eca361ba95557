/*
 * Builds a bank-card row with fixed contents: a bank icon of Screen::w(110), the bank's name, the
 * card text in caption grey and an unbinding button, with the button's click wired to
 * unBundingClicked.
 */
#include "me/wallet/BankCardTableViewCell.h"

#include "common/Palette.h"
#include "kit/views/Label.h"
#include "kit/views/Screen.h"
#include "me/wallet/WalletStyle.h"

#include <QLabel>
#include <QPushButton>

using kit::Screen;

BankCardTableViewCell::BankCardTableViewCell(QWidget *parent)
    : kit::TableViewCell(QStringLiteral("BankCardTableViewCell"), parent)
{
    // Tapping the row shows no selection highlight.
    setSelectionStyle(SelectionStyle::None);
    bankIconImageView
        = wallet::makeIcon("bankIconImageView", QStringLiteral("wallet_ic_bank"), qRound(Screen::w(110)), this);
    bankNameLabel = wallet::makeLabel("bankNameLabel", QStringLiteral("中国银行"), 14, Qt::black, this);
    cardInfoLabel
        = wallet::makeLabel("cardInfoLabel", QStringLiteral("储蓄卡 尾号8888"), 12, palette::captionGrey(), this);
    UnbundingButton = wallet::makeRowButton("UnbundingButton", QStringLiteral("解绑"), palette::sheetText(),
                                            palette::disabledGrey(), this);
    // Icon on the left, name over card text in the middle, the button on the right.
    wallet::layOutRow(this, bankIconImageView, {bankNameLabel, cardInfoLabel}, {UnbundingButton});
    connect(UnbundingButton, &QPushButton::clicked, this, &BankCardTableViewCell::unBundingClicked);
}

void BankCardTableViewCell::unBundingClicked() {}
