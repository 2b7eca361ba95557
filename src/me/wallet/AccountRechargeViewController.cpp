/*
 * Builds the top-up form and wires it to two controllers embedded behind it: the payment-way sheet
 * and a pad of type "充值". The way row starts with the "ZFB" entry of payWays(). Tapping it slides
 * the sheet up, and the sheet's selectedPayWayBlock calls showPayWay, which looks the code up in
 * the same table to refresh the icon, title and subtitle. The next button follows the amount field
 * and raises the pad. Both child controllers are created in viewDidLoad, so changePayWay and next
 * rely on it having run.
 */
#include "me/wallet/AccountRechargeViewController.h"

#include "common/OverlayEmbedding.h"
#include "common/Palette.h"
#include "kit/views/Image.h"
#include "kit/views/Keyboard.h"
#include "kit/views/Label.h"
#include "kit/views/Screen.h"
#include "kit/views/TextField.h"
#include "me/wallet/AccountPayWayViewController.h"
#include "me/wallet/AccountRechargeSecretViewController.h"
#include "me/wallet/WalletStyle.h"

#include <QHash>
#include <QPushButton>

using kit::Screen;

namespace {

// What the way row shows for one code: the icon's image name, the title and the subtitle text.
struct PayWay
{
    QString icon;
    QString title;
    QString subtitle;
};

// UnionPay shows alipay's icon.
const QHash<QString, PayWay> &payWays()
{
    // Built once, on the first call, and shared by loadView and showPayWay, so both show the same
    // text for a code.
    static const QString recommended = QStringLiteral("推荐已安装客户端的用户使用");
    static const QHash<QString, PayWay> ways{
        {QStringLiteral("ZFB"), {QStringLiteral("shop_recharge_ic_zfb"), QStringLiteral("支付宝支付"), recommended}},
        {QStringLiteral("WX"), {QStringLiteral("shop_recharge_ic_weixin"), QStringLiteral("微信支付"), recommended}},
        {QStringLiteral("YL"),
         {QStringLiteral("shop_recharge_ic_zfb"), QStringLiteral("银联支付"), QStringLiteral("可用额度10,000,00元")}},
    };
    return ways;
}

// Kept in one place so the pixmap that showPayWay scales matches the icon size loadView created.
int iconSide() { return qRound(Screen::w(90)); }

} // namespace

AccountRechargeViewController::AccountRechargeViewController() : DeviceScreenViewController(QStringLiteral("充值")) {}

void AccountRechargeViewController::loadView()
{
    QWidget *page = makePage();
    // operator[] on the const table returns a default entry for a missing key; "ZFB" is present,
    // so the row starts as alipay, the same way the sheet marks first.
    const PayWay &first = payWays()[QStringLiteral("ZFB")];
    QPushButton *wayRow = wallet::makeTapRow("payWayRow", page);
    wayRow->setFixedHeight(qRound(Screen::h(200)));
    paywayIconImageview = wallet::makeIcon("paywayIconImageview", first.icon, iconSide(), wayRow);
    paywayTitle = wallet::makeLabel("paywayTitle", first.title, 15, Qt::black, wayRow);
    paywaySubTitle = wallet::makeLabel("paywaySubTitle", first.subtitle, 12, palette::captionGrey(), wayRow);
    kit::Label *chevron = wallet::makeLabel("chevron", QStringLiteral("›"), 20, palette::disabledGrey(), wayRow);
    // Icon on the left, title over subtitle, and the chevron on the right.
    wallet::layOutRow(wayRow, paywayIconImageview, {paywayTitle.data(), paywaySubTitle.data()}, {chevron});
    payNumberTextfield = wallet::makeField("payNumberTextfield", QStringLiteral("请输入充值金额"), page);
    payNumberTextfield->setKeyboardType(kit::TextField::KeyboardType::DecimalPad);
    nextButton = wallet::makeNextButton("nextButton", QStringLiteral("下一步"), page);
    wallet::layOutForm(page, {wayRow, wallet::makeFieldRow(QStringLiteral("金额(元)"), payNumberTextfield, page)},
                       nextButton);
    connect(wayRow, &QPushButton::clicked, this, &AccountRechargeViewController::changePayWay);
    connect(nextButton, &QPushButton::clicked, this, &AccountRechargeViewController::next);
    setView(page);
}

void AccountRechargeViewController::viewDidLoad()
{
    DeviceScreenViewController::viewDidLoad();
    // The next button stays disabled until the amount field holds text.
    followRequiredFields(nextButton, {payNumberTextfield});
    accountPayWayVC = std::make_shared<AccountPayWayViewController>();
    // Weak capture, so the sheet's callback does not keep the form alive.
    const std::weak_ptr<AccountRechargeViewController> weakSelf = sharedAs<AccountRechargeViewController>();
    accountPayWayVC->selectedPayWayBlock = [weakSelf](const QString &code) {
        if (const auto self = weakSelf.lock())
            self->showPayWay(code);
    };
    // Both children are embedded behind this form; show() and raise() later bring them to the
    // front.
    embedBehind(this, accountPayWayVC);
    accountRechargeSecretVC = std::make_shared<AccountRechargeSecretViewController>();
    accountRechargeSecretVC->setTypeString(QStringLiteral("充值"));
    embedBehind(this, accountRechargeSecretVC);
}

void AccountRechargeViewController::changePayWay()
{
    // Drops the amount field's focus before the sheet slides up over the form.
    payNumberTextfield->clearFocus();
    accountPayWayVC->show();
}

void AccountRechargeViewController::next()
{
    kit::Keyboard::endEditing(view());
    // Only raises the pad's view; the amount is not read or passed on.
    accountRechargeSecretVC->view()->raise();
}

void AccountRechargeViewController::showPayWay(const QString &code)
{
    // constFind instead of operator[], so an unknown code returns before any label changes.
    const auto way = payWays().constFind(code);
    if (way == payWays().constEnd())
        return;
    paywayIconImageview->setPixmap(kit::pixmapNamed(way->icon, QSize(iconSide(), iconSide())));
    paywayTitle->setText(way->title);
    paywaySubTitle->setText(way->subtitle);
}
