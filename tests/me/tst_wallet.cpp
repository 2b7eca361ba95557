// The wallet family on the device: the wallet screen and where its rows lead, the top-up form with its
// payment-way sheet and pad, the withdrawal, the transaction list, the bank cards with the three add-card
// steps, and the reset and set-up of the payment password. Nothing reaches the service.
#include "WalletTesting.h"
#include "app/AppScenes.h"
#include "common/LoadView.h"
#include "common/LoadingView.h"
#include "harness/PagedListFixture.h"
#include "harness/TestMain.h"
#include "kit/controllers/Storyboard.h"
#include "kit/controllers/TabBarController.h"
#include "kit/device/StyledText.h"
#include "kit/testing/ManualClock.h"
#include "kit/views/Image.h"
#include "kit/views/Label.h"
#include "kit/views/RefreshFooter.h"
#include "kit/views/RefreshHeader.h"
#include "kit/views/Screen.h"
#include "kit/views/TableView.h"
#include "kit/views/TextField.h"
#include "me/wallet/AccountPayWayViewController.h"
#include "me/wallet/AccountRechargeSecretViewController.h"
#include "me/wallet/AccountRechargeViewController.h"
#include "me/wallet/AddBankCardView.h"
#include "me/wallet/AddCardInfoViewController.h"
#include "me/wallet/AddCardViewController.h"
#include "me/wallet/BankCardTableViewCell.h"
#include "me/wallet/BankCardViewController.h"
#include "me/wallet/ForgetSecretViewController.h"
#include "me/wallet/GetverficationViewController.h"
#include "me/wallet/MyWalletViewController.h"
#include "me/wallet/PopInCard.h"
#include "me/wallet/RepeatSecretViewController.h"
#include "me/wallet/SecretDotsView.h"
#include "me/wallet/SetSecretViewController.h"
#include "me/wallet/TransactionDetailViewController.h"
#include "me/wallet/WithDrawSuccessView.h"
#include "me/wallet/WithDrawViewController.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

using kit::Screen;
using wallettest::atBack;
using wallettest::buttonState;
using wallettest::seen;
using wallettest::topAs;
using wallettest::topName;

namespace {

// The six characters typed into the password pads. Both values are handed to the fixture at start.
const QString kRight = QStringLiteral("907318");
// The password chosen on the set screen. setAndRepeat types it five characters and then one.
const QString kNewSecret = QStringLiteral("112233");

// Turns the label's pixmap into an image so icons are compared pixel by pixel.
QImage imageOf(const QLabel *label) { return label->pixmap().toImage(); }

} // namespace

class TestWallet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void cleanupTestCase() { m_fixture.stop(); }

    void screensFit_data();
    void screensFit();
    void walletScreen_data();
    void walletScreen();
    void walletRows_data();
    void walletRows();
    void changeFromWallet();
    void topUpButtonRule();
    void payWays_data();
    void payWays();
    void payWaySheetSlides();
    void topUpWithPad();
    void withdrawal();
    void transactionList();
    void bankCards();
    void addCardSteps();
    void forgottenSecret();
    void setAndRepeat();

private:
    // The wallet pushed on a tab's stack, as the app opens it.
    MyWalletViewController *openWallet();

    harness::ScreenFixture m_fixture;
    // Holds the tab controller and the navigation stack the wallet is pushed on. It is closed
    // after every row.
    wallettest::TabStack m_stack;
};

void TestWallet::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    // Scenes are registered before the wallet is opened by its scene name.
    registerAppScenes();
    m_fixture.start({kRight, kNewSecret});
}

// Closing the stack after every row means each row opens a fresh wallet.
void TestWallet::cleanup() { m_stack.close(m_fixture); }

MyWalletViewController *TestWallet::openWallet()
{
    return m_stack.open<MyWalletViewController>(m_fixture, QStringLiteral("MyWalletViewController"));
}

void TestWallet::screensFit_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("opener");
    // "wallet" checks the wallet screen itself. Each other name is a control tapped on the wallet
    // to open one more screen.
    const QStringList openers{QStringLiteral("wallet"),
                              QStringLiteral("rechargeButton"),
                              QStringLiteral("withdrawButton"),
                              QStringLiteral("bankCardRow"),
                              QStringLiteral("detailRow"),
                              QStringLiteral("forgetPaySecretView"),
                              QStringLiteral("changePaySecretView")};
    // Two sizes times seven openers make fourteen rows, tagged like "320x568 bankCardRow".
    for (const QSize &screen : {QSize(414, 736), QSize(320, 568)})
        for (const QString &opener : openers)
            QTest::addRow("%dx%d %s", screen.width(), screen.height(), qPrintable(opener)) << screen << opener;
}

// Every screen of the wallet shows its texts and controls whole, on a large and a small phone.
void TestWallet::screensFit()
{
    QFETCH(QSize, screen);
    QFETCH(QString, opener);
    // Set before the wallet is opened, since layouts scale with the screen.
    wallettest::useScreen(screen);
    // Time is advanced only by hand, so timed steps stay where they are while the check runs.
    kit::ManualClock clock;
    openWallet();
    if (opener != QLatin1String("wallet"))
        QVERIFY(harness::tapName(opener));
    QWidget *view = m_stack.navigation->topViewController()->view();
    // Lists the controls drawn cut off. The list is empty when everything fits and is joined into
    // the failure message.
    const QStringList cut = wallettest::cutOff(view);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    harness::saveScreenshot(QStringLiteral("wallet"), QString::fromLatin1(QTest::currentDataTag()));
}

void TestWallet::walletScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("414x736") << QSize(414, 736);
    QTest::newRow("320x568") << QSize(320, 568);
}

void TestWallet::walletScreen()
{
    QFETCH(QSize, screen);
    wallettest::useScreen(screen);
    MyWalletViewController *wallet = openWallet();
    QVERIFY(wallet);
    // Pushing the wallet hides the tab bar.
    QVERIFY(m_stack.tabs->isTabBarHidden());
    // "¥" and "0.00" in two sizes, scaled with the screen width.
    const kit::StyledText balance = MyWalletViewController::balanceText();
    QCOMPARE(balance.plainText(), QStringLiteral("¥0.00"));
    QCOMPARE(balance.runs().size(), 2);
    // Sizes are width × 10 / 414 and width × 17 / 414. That gives 10 and 17 on the 414-wide
    // screen, and round(7.73) = 8 and round(13.14) = 13 on the 320-wide one.
    QCOMPARE(balance.runs().at(0).style.font->pixelSize(), qRound(screen.width() * 10.0 / 414.0));
    QCOMPARE(balance.runs().at(1).style.font->pixelSize(), qRound(screen.width() * 17.0 / 414.0));
    // The label holds the styled text as HTML.
    QCOMPARE(wallet->balanceLabel->text(), balance.toHtml());
    QVERIFY(seen(wallet->balanceLabel));
    for (const QString &row : {QStringLiteral("我的银行卡"), QStringLiteral("交易明细"), QStringLiteral("修改支付密码"),
                               QStringLiteral("忘记支付密码")})
        QVERIFY2(seen(harness::findByText(row)), qPrintable(row));
    // The wallet's pad exists from the start but its card is not on screen.
    QVERIFY(!seen(wallet->accountRechargeSecretVC->card()));
    // The wallet's pad is for changing the password. Top-up and withdrawal pads carry their own
    // type strings.
    QCOMPARE(wallet->accountRechargeSecretVC->typeString(), QStringLiteral("修改"));
    harness::saveScreenshot(QStringLiteral("wallet"), QStringLiteral("wallet-%1").arg(QTest::currentDataTag()));
}

void TestWallet::walletRows_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("opens");
    // Each row pairs the object name tapped on the wallet with the class expected on top.
    QTest::newRow("top-up") << "rechargeButton"
                            << "AccountRechargeViewController";
    QTest::newRow("withdrawal") << "withdrawButton"
                                << "WithDrawViewController";
    QTest::newRow("bank cards") << "bankCardRow"
                                << "BankCardViewController";
    QTest::newRow("transactions") << "detailRow"
                                  << "TransactionDetailViewController";
    QTest::newRow("forgotten password") << "forgetPaySecretView"
                                        << "ForgetSecretViewController";
}

void TestWallet::walletRows()
{
    QFETCH(QString, row);
    QFETCH(QString, opens);
    kit::ManualClock clock;
    openWallet();
    QVERIFY(harness::tapName(row));
    QCOMPARE(topName(*m_stack.navigation), opens);
    QVERIFY(m_stack.tabs->isTabBarHidden());
    harness::saveScreenshot(QStringLiteral("wallet"), opens);
    // Back pops, animated, to the wallet.
    QVERIFY(harness::tapName(QStringLiteral("backButton")));
    // The wallet is on top at once, while the pop animation is still running.
    QCOMPARE(topName(*m_stack.navigation), QStringLiteral("MyWalletViewController"));
    // Lets the pop animation finish before cleanup closes the stack.
    clock.advance(1000);
}

void TestWallet::changeFromWallet()
{
    kit::ManualClock clock;
    MyWalletViewController *wallet = openWallet();
    // The pad belongs to the wallet and lives behind it until called up.
    AccountRechargeSecretViewController &pad = *wallet->accountRechargeSecretVC;
    QVERIFY(harness::tap(wallet->changePaySecretView));
    QVERIFY(seen(pad.contentview));
    harness::saveScreenshot(QStringLiteral("wallet"), QStringLiteral("change-password-pad"));
    // Tapping the dots gives focus to the pad's field, which takes the keys.
    QVERIFY(harness::tap(pad.secretDots));
    QVERIFY(pad.secretTextfield->hasFocus());
    QTest::keyClicks(pad.secretTextfield, kRight);
    clock.advance(2000);
    // The set screen is on top after 2 s and still after a further second, so no later step
    // replaces it.
    QVERIFY(topAs<SetSecretViewController>(*m_stack.navigation));
    clock.advance(1000);
    QVERIFY(topAs<SetSecretViewController>(*m_stack.navigation));
    QVERIFY(harness::tapName(QStringLiteral("backButton")));
    QCOMPARE(m_stack.navigation->topViewController(), wallet);
    // Coming back from the set screen puts the pad behind the wallet with its card hidden.
    QVERIFY(atBack(pad.view()));
    QVERIFY(!seen(pad.contentview));
}

void TestWallet::topUpButtonRule()
{
    openWallet();
    QVERIFY(harness::tapName(QStringLiteral("rechargeButton")));
    auto *form = topAs<AccountRechargeViewController>(*m_stack.navigation);
    QVERIFY(form);
    QCOMPARE(buttonState(form->nextButton), QStringLiteral("grey"));
    // A grey button takes no tap.
    QVERIFY(!harness::tap(form->nextButton));
    // Any text turns the button blue, even "0".
    QVERIFY(harness::typeInto(form->payNumberTextfield, QStringLiteral("0")));
    QCOMPARE(buttonState(form->nextButton), QStringLiteral("blue"));
    // Erased key by key, so each change is reported and the rule runs.
    wallettest::eraseByKeys(form->payNumberTextfield);
    QCOMPARE(buttonState(form->nextButton), QStringLiteral("grey"));

    // Any field reruns the rule, the pad's too; the form's own field decides.
    QVERIFY(harness::typeInto(form->payNumberTextfield, QStringLiteral("50")));
    QVERIFY(harness::tap(form->nextButton));
    QVERIFY(seen(form->accountRechargeSecretVC->contentview));
    form->payNumberTextfield->clear(); // by program: no text change is told
    // The rule has not run since the field was cleared, so the button keeps its last state.
    QCOMPARE(buttonState(form->nextButton), QStringLiteral("blue"));
    // One key on the pad reruns the rule. The rule reads the now empty form field, so the button
    // turns grey.
    wallettest::typeKeys(form->accountRechargeSecretVC->secretTextfield, QStringLiteral("1"));
    QCOMPARE(buttonState(form->nextButton), QStringLiteral("grey"));
}

void TestWallet::payWays_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    const QString recommended = QStringLiteral("推荐已安装客户端的用户使用");
    QTest::newRow("alipay") << "ZFBRow"
                            << "shop_recharge_ic_zfb"
                            << "支付宝支付" << recommended;
    QTest::newRow("wechat") << "WXRow"
                            << "shop_recharge_ic_weixin"
                            << "微信支付" << recommended;
    // The third way's icon is the first way's.
    QTest::newRow("unionpay, alipay's icon") << "YLRow"
                                             << "shop_recharge_ic_zfb"
                                             << "银联支付"
                                             << "可用额度10,000,00元";
}

void TestWallet::payWays()
{
    QFETCH(QString, row);
    QFETCH(QString, icon);
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    kit::ManualClock clock;
    openWallet();
    QVERIFY(harness::tapName(QStringLiteral("rechargeButton")));
    auto *form = topAs<AccountRechargeViewController>(*m_stack.navigation);
    AccountPayWayViewController &sheet = *form->accountPayWayVC;
    // Starting from WeChat pay, so that every row changes what the form shows.
    form->showPayWay(QStringLiteral("WX"));
    QVERIFY(harness::tapName(QStringLiteral("payWayRow")));
    QVERIFY(harness::tapName(row));
    QCOMPARE(form->paywayTitle->text(), title);
    QCOMPARE(form->paywaySubTitle->text(), subtitle);
    const QSize side = form->paywayIconImageview->size();
    // The named icon is drawn at the label's size before comparing.
    QCOMPARE(imageOf(form->paywayIconImageview), kit::pixmapNamed(icon, side).toImage());
    // The chosen way's mark alone.
    const QHash<QString, QPushButton *> marks{{QStringLiteral("ZFBRow"), sheet.ZFBSelectedIcon},
                                              {QStringLiteral("WXRow"), sheet.WXSelectedIcon},
                                              {QStringLiteral("YLRow"), sheet.YLSelectedIconn}};
    // Each mark is shown exactly when its key is the tapped row.
    for (auto mark = marks.cbegin(); mark != marks.cend(); ++mark)
        QCOMPARE(!mark.value()->isHidden(), mark.key() == row);
    // Lets the sheet finish sliding before the screenshot.
    clock.advance(AccountPayWayViewController::kSlideMs);
    harness::saveScreenshot(QStringLiteral("wallet"), QStringLiteral("top-up-%1").arg(row));

    // A code the sheet never reports changes nothing.
    form->showPayWay(QStringLiteral("XX"));
    // The title still shows the way chosen above.
    QCOMPARE(form->paywayTitle->text(), title);
}

void TestWallet::payWaySheetSlides()
{
    kit::ManualClock clock;
    openWallet();
    QVERIFY(harness::tapName(QStringLiteral("rechargeButton")));
    auto *form = topAs<AccountRechargeViewController>(*m_stack.navigation);
    AccountPayWayViewController &sheet = *form->accountPayWayVC;
    // The sheet's lowered position scales with screen height: -350 on a 736-high screen, about
    // -270.1 on a 568-high one.
    const qreal lowered = -Screen::height() * 350.0 / 736.0;
    QCOMPARE(sheet.buttomConstraint(), lowered);
    // The pad rests behind the sheet, both behind the form.
    QVERIFY(atBack(form->accountRechargeSecretVC->view()));

    QVERIFY(harness::typeInto(form->payNumberTextfield, QStringLiteral("8")));
    form->payNumberTextfield->setFocus();
    QVERIFY(harness::tapName(QStringLiteral("payWayRow")));
    // Opening the sheet takes focus from the amount field.
    QVERIFY(!form->payNumberTextfield->hasFocus());
    // 0 is the raised position.
    QCOMPARE(sheet.buttomConstraint(), 0.0);
    QVERIFY(seen(sheet.ZFBSelectedIcon->parentWidget()));
    harness::saveScreenshot(QStringLiteral("wallet"), QStringLiteral("top-up-pay-way-sheet"));
    QVERIFY(!sheet.ZFBSelectedIcon->isHidden()); // the form's first way

    // The new-card entry does nothing: the sheet stays up.
    QVERIFY(harness::tapName(QStringLiteral("newCardRow")));
    QCOMPARE(sheet.buttomConstraint(), 0.0);
    // Tapping the entry scheduled no timer.
    QCOMPARE(clock.pendingCount(), 0);

    // Back slides it down; it goes behind the form 0.3 s later.
    QVERIFY(harness::tap(sheet.view()->findChild<QPushButton *>(QStringLiteral("backButton"))));
    // The constraint goes back down at once. Moving behind the form waits for the slide.
    QCOMPARE(sheet.buttomConstraint(), lowered);
    QVERIFY(!atBack(sheet.view()));
    // One millisecond short of the slide the sheet is still in front, and it goes behind at
    // exactly kSlideMs.
    clock.advance(AccountPayWayViewController::kSlideMs - 1);
    QVERIFY(!atBack(sheet.view()));
    clock.advance(1);
    QVERIFY(seen(form->nextButton));
}

void TestWallet::topUpWithPad()
{
    kit::ManualClock clock;
    openWallet();
    QVERIFY(harness::tapName(QStringLiteral("rechargeButton")));
    auto *form = topAs<AccountRechargeViewController>(*m_stack.navigation);
    AccountRechargeSecretViewController &pad = *form->accountRechargeSecretVC;
    // The form's pad is for top-up. The withdrawal form's pad is for withdrawal.
    QCOMPARE(pad.typeString(), QStringLiteral("充值"));
    QVERIFY(harness::typeInto(form->payNumberTextfield, QStringLiteral("100")));
    QVERIFY(harness::tap(form->nextButton));
    QVERIFY(seen(pad.contentview));
    QVERIFY(harness::tap(pad.secretDots));
    QTest::keyClicks(pad.secretTextfield, kRight);
    // The loading view shows as soon as the sixth character is typed.
    QVERIFY(seen(pad.currentLoadView()));
    harness::saveScreenshot(QStringLiteral("wallet"), QStringLiteral("top-up-loading"));
    clock.advance(2000);
    LoadView *loading = pad.currentLoadView();
    // The tick appears kTickMs after the 2 s of loading.
    clock.advance(LoadingView::kTickMs);
    QVERIFY(loading->loadingView()->showsTick());
    harness::saveScreenshot(QStringLiteral("wallet"), QStringLiteral("top-up-tick"));
    clock.advance(1000);
    // Back behind the form, which is as it was.
    QVERIFY(seen(form->nextButton));
    // The amount and the button state survive the whole pad sequence.
    QCOMPARE(form->payNumberTextfield->text(), QStringLiteral("100"));
    QCOMPARE(buttonState(form->nextButton), QStringLiteral("blue"));
}

void TestWallet::withdrawal()
{
    kit::ManualClock clock;
    openWallet();
    QVERIFY(harness::tapName(QStringLiteral("withdrawButton")));
    auto *form = topAs<WithDrawViewController>(*m_stack.navigation);
    AccountRechargeSecretViewController &pad = *form->accountRechargeSecretVC;
    QCOMPARE(pad.typeString(), QStringLiteral("提现"));
    QCOMPARE(buttonState(form->nextButton), QStringLiteral("grey"));
    QVERIFY(harness::typeInto(form->moneyTextfield, QStringLiteral("5")));
    QCOMPARE(buttonState(form->nextButton), QStringLiteral("blue"));
    QVERIFY(harness::tap(form->nextButton));
    QVERIFY(seen(pad.contentview));
    QVERIFY(harness::tap(pad.secretDots));
    QTest::keyClicks(pad.secretTextfield, kRight);
    clock.advance(2000);
    // Only a success view placed directly on the pad's card counts.
    auto *success = pad.contentview->findChild<WithDrawSuccessView *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(seen(success));
    harness::saveScreenshot(QStringLiteral("wallet"), QStringLiteral("withdrawal-success"));
    clock.advance(1000);
    QVERIFY(seen(form->nextButton));
    // The card the withdrawal form shows.
    QCOMPARE(form->cardInfoLabel->text(), QStringLiteral("中国银行 储蓄卡(尾号8888)"));
}

void TestWallet::transactionList()
{
    kit::ManualClock clock;
    openWallet();
    QVERIFY(harness::tapName(QStringLiteral("detailRow")));
    auto *list = topAs<TransactionDetailViewController>(*m_stack.navigation);
    kit::TableView *table = list->tableview;
    // Refreshing at once, ended a second later with the same ten rows.
    QVERIFY(table->refreshHeader()->isRefreshing());
    // The footer loads only when pulled.
    QVERIFY(!table->refreshFooter()->automaticallyRefresh());
    QCOMPARE(table->numberOfRowsInSection(0), 10);
    // Row height scales with screen height: 736 × 25 / 276 ≈ 66.7 on a 736-high screen.
    QCOMPARE(table->rectForRowAtIndexPath({0, 0}).height(), Screen::height() * 25.0 / 276.0);
    // The refresh ends at exactly 1000 ms.
    clock.advance(999);
    QVERIFY(table->refreshHeader()->isRefreshing());
    clock.advance(1);
    QVERIFY(!table->refreshHeader()->isRefreshing());
    harness::pullUp(table);
    QVERIFY(table->refreshFooter()->isRefreshing());
    clock.advance(1000);
    QVERIFY(!table->refreshFooter()->isRefreshing());
    harness::pullDown(table);
    QVERIFY(table->refreshHeader()->isRefreshing());
    clock.advance(1000);
    QVERIFY(!table->refreshHeader()->isRefreshing());
    // Refreshing replaces the ten rows rather than adding to them.
    QCOMPARE(table->numberOfRowsInSection(0), 10);
    QVERIFY(harness::findByText(QStringLiteral("充值-支付宝")));
    // Selecting a row does nothing.
    harness::tap(table->visibleCells().first());
    QCOMPARE(m_stack.navigation->topViewController(), list);
    harness::saveScreenshot(QStringLiteral("wallet"), QStringLiteral("transactions"));
}

void TestWallet::bankCards()
{
    openWallet();
    QVERIFY(harness::tapName(QStringLiteral("bankCardRow")));
    auto *cards = topAs<BankCardViewController>(*m_stack.navigation);
    kit::TableView *table = cards->tableview;
    // Row height is height × 80 / 736, which is 80 on a 736-high screen.
    QCOMPARE(table->numberOfRowsInSection(0), 5);
    QCOMPARE(table->rectForRowAtIndexPath({0, 0}).height(), Screen::height() * 80.0 / 736.0);
    // The card list offers no pull-to-refresh.
    QVERIFY(!table->refreshHeader());
    // Becomes null once the footer is deleted, which the reload below relies on.
    QPointer<AddBankCardView> footer = table->findChild<AddBankCardView *>();
    QVERIFY(seen(footer));
    // Within the pixel its fractional edges round to.
    QVERIFY(qAbs(footer->height() - Screen::height() * 64.0 / 736.0) < 1);
    auto *cell = qobject_cast<BankCardTableViewCell *>(table->visibleCells().first());
    // Fonts scale with width / 414, so 14, 12, 13 and 14 on a 414-wide screen.
    QCOMPARE(cell->bankNameLabel->font().pixelSize(), qRound(Screen::width() * 14.0 / 414.0));
    QCOMPARE(cell->cardInfoLabel->font().pixelSize(), qRound(Screen::width() * 12.0 / 414.0));
    QCOMPARE(cell->UnbundingButton->font().pixelSize(), qRound(Screen::width() * 13.0 / 414.0));
    QCOMPARE(footer->addCardLabel->font().pixelSize(), qRound(Screen::width() * 14.0 / 414.0));
    harness::saveScreenshot(QStringLiteral("wallet"), QStringLiteral("bank-cards"));

    // Unbinding and selecting change nothing.
    QVERIFY(harness::tap(cell->UnbundingButton));
    // Clicks 40 px left of the centre to hit the cell rather than its unbind button.
    QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center() - QPoint(40, 0));
    QCOMPARE(m_stack.navigation->topViewController(), cards);
    QCOMPARE(table->numberOfRowsInSection(0), 5);

    // The footer opens the first add-card step; coming back reloads the list (a new footer).
    QTest::mouseClick(footer, Qt::LeftButton, {}, footer->rect().center());
    QVERIFY(topAs<AddCardViewController>(*m_stack.navigation));
    QVERIFY(harness::tapName(QStringLiteral("backButton")));
    QCOMPARE(m_stack.navigation->topViewController(), cards);
    // Lets deferred deletions run, so the old footer is gone before it is checked.
    harness::settleScreens();
    QVERIFY(!footer);
    QVERIFY(seen(table->findChild<AddBankCardView *>()));
}

void TestWallet::addCardSteps()
{
    openWallet();
    QVERIFY(harness::tapName(QStringLiteral("bankCardRow")));
    auto *cards = topAs<BankCardViewController>(*m_stack.navigation);
    auto *footer = cards->tableview->findChild<AddBankCardView *>();
    QTest::mouseClick(footer, Qt::LeftButton, {}, footer->rect().center());

    auto *first = topAs<AddCardViewController>(*m_stack.navigation);
    QCOMPARE(buttonState(first->nextButton), QStringLiteral("grey"));
    QVERIFY(harness::typeInto(first->cardNametextfield, QStringLiteral("王")));
    // The name alone is not enough: the number field must be filled too.
    QCOMPARE(buttonState(first->nextButton), QStringLiteral("grey"));
    QVERIFY(harness::typeInto(first->cardNumberTextfield, QStringLiteral("6")));
    QCOMPARE(buttonState(first->nextButton), QStringLiteral("blue"));
    wallettest::eraseByKeys(first->cardNametextfield);
    // Emptying either field turns the button grey again.
    QCOMPARE(buttonState(first->nextButton), QStringLiteral("grey"));
    QVERIFY(harness::typeInto(first->cardNametextfield, QStringLiteral("王师傅")));
    harness::saveScreenshot(QStringLiteral("wallet"), QStringLiteral("add-card-1"));
    first->cardNumberTextfield->setFocus();
    QVERIFY(harness::tap(first->nextButton));
    // Tapping next also clears focus from the number field.
    QVERIFY(!first->cardNumberTextfield->hasFocus());

    auto *second = topAs<AddCardInfoViewController>(*m_stack.navigation);
    QVERIFY(second);
    QCOMPARE(buttonState(second->nextButton), QStringLiteral("grey"));
    QVERIFY(harness::typeInto(second->certificateNumberTextField, QStringLiteral("3301")));
    // The certificate number alone is not enough: the phone field must be filled too.
    QCOMPARE(buttonState(second->nextButton), QStringLiteral("grey"));
    QVERIFY(harness::typeInto(second->phoneNumberTextField, QStringLiteral("1")));
    QCOMPARE(buttonState(second->nextButton), QStringLiteral("blue"));
    harness::saveScreenshot(QStringLiteral("wallet"), QStringLiteral("add-card-2"));
    QVERIFY(harness::tap(second->nextButton));

    auto *code = topAs<GetverficationViewController>(*m_stack.navigation);
    QVERIFY(code);
    QCOMPARE(buttonState(code->nextButton), QStringLiteral("grey"));
    QVERIFY(harness::typeInto(code->verificationCodeTextfield, QStringLiteral("9")));
    QCOMPARE(buttonState(code->nextButton), QStringLiteral("blue"));
    harness::saveScreenshot(QStringLiteral("wallet"), QStringLiteral("add-card-3"));
    code->verificationCodeTextfield->setFocus();
    QVERIFY(harness::tap(code->nextButton));
    // Confirming only hides the keyboard: the user stays on the code step, no card is added.
    QVERIFY(!code->verificationCodeTextfield->hasFocus());
    QCOMPARE(m_stack.navigation->topViewController(), code);
    // The countdown still reads 60s.
    QCOMPARE(code->countDownLabel->text(), QStringLiteral("60s"));
}

void TestWallet::forgottenSecret()
{
    openWallet();
    QVERIFY(harness::tapName(QStringLiteral("forgetPaySecretView")));
    auto *form = topAs<ForgetSecretViewController>(*m_stack.navigation);
    QCOMPARE(buttonState(form->nextButton), QStringLiteral("grey"));
    QVERIFY(harness::typeInto(form->verificationCodeTextfield, QStringLiteral("1")));
    // The code alone is not enough: the certificate field must be filled too.
    QCOMPARE(buttonState(form->nextButton), QStringLiteral("grey"));
    QVERIFY(harness::typeInto(form->certificateNumberTextfield, QStringLiteral("x")));
    QCOMPARE(buttonState(form->nextButton), QStringLiteral("blue"));
    harness::saveScreenshot(QStringLiteral("wallet"), QStringLiteral("forgotten-password"));
    QVERIFY(harness::tap(form->nextButton));
    auto *set = topAs<SetSecretViewController>(*m_stack.navigation);
    QVERIFY(set);
    // The set screen opens with focus on its field, ready for the password.
    QVERIFY(set->secretTextfield->hasFocus());
}

void TestWallet::setAndRepeat()
{
    openWallet();
    // Pushed without animation, straight onto the wallet.
    m_stack.navigation->pushViewController(std::make_shared<SetSecretViewController>(), false);
    auto *set = topAs<SetSecretViewController>(*m_stack.navigation);
    QVERIFY(set->secretTextfield->hasFocus());
    // A pasted text of seven characters opens nothing.
    QGuiApplication::clipboard()->setText(kNewSecret + QLatin1Char('4'));
    QTest::keyClick(set->secretTextfield, Qt::Key_V, Qt::ControlModifier);
    // Cleared so the pasted text cannot reach later rows.
    QGuiApplication::clipboard()->clear();
    QCOMPARE(m_stack.navigation->topViewController(), set);
    // Seven characters were pasted, but the dots stop at six.
    QCOMPARE(set->secretDots->visibleDots(), 6);
    set->secretTextfield->clear();

    QTest::keyClicks(set->secretTextfield, kNewSecret.left(5));
    QCOMPARE(set->secretDots->visibleDots(), 5);
    QCOMPARE(m_stack.navigation->topViewController(), set);
    harness::saveScreenshot(QStringLiteral("wallet"), QStringLiteral("set-password-five"));
    // The sixth character pushes the repeat screen at once, with no clock advanced.
    QTest::keyClicks(set->secretTextfield, kNewSecret.mid(5));
    auto *repeat = topAs<RepeatSecretViewController>(*m_stack.navigation);
    QVERIFY(repeat);
    // The repeat screen carries the first entry for comparison.
    QCOMPARE(repeat->lastSecret(), kNewSecret);
    QVERIFY(repeat->secretTextfield->hasFocus());
    QVERIFY(repeat->secretTextfield->text().isEmpty());
    QCOMPARE(repeat->secretDots->visibleDots(), 0);
    QCOMPARE(buttonState(repeat->nextButton), QStringLiteral("grey"));

    // Blue at exactly six, whatever they are; grey again after one is deleted; confirming does nothing.
    QTest::keyClicks(repeat->secretTextfield, QStringLiteral("98765"));
    QCOMPARE(buttonState(repeat->nextButton), QStringLiteral("grey"));
    QTest::keyClicks(repeat->secretTextfield, QStringLiteral("4"));
    QCOMPARE(buttonState(repeat->nextButton), QStringLiteral("blue"));
    harness::saveScreenshot(QStringLiteral("wallet"), QStringLiteral("repeat-password-six"));
    QVERIFY(harness::tap(repeat->nextButton));
    QCOMPARE(m_stack.navigation->topViewController(), repeat);
    QTest::keyClick(repeat->secretTextfield, Qt::Key_Backspace);
    // One backspace takes the dots back to five.
    QCOMPARE(repeat->secretDots->visibleDots(), 5);
    QCOMPARE(buttonState(repeat->nextButton), QStringLiteral("grey"));
    // Typing here also runs the set screen's check below, on its empty field: nothing opens.
    QCOMPARE(m_stack.navigation->viewControllers().size(), size_t(4));

    QVERIFY(harness::tapName(QStringLiteral("backButton")));
    QCOMPARE(m_stack.navigation->topViewController(), set);
    // Back on the set screen, the field is empty and focused again.
    QVERIFY(set->secretTextfield->text().isEmpty());
    QCOMPARE(set->secretDots->visibleDots(), 0);
    QVERIFY(set->secretTextfield->hasFocus());
}

LUMETRA_TEST_MAIN(TestWallet)
#include "tst_wallet.moc"
