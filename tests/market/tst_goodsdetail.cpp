// The goods detail: the request it sends, what it shows (stars, weight line, dates), the bid (prices that
// are sent or not, success, refusal, transport failure, no second bid), a guest sent to the login screen,
// and the consultation opened with the detail reply's order number.
#include "account/LoginStoryboard.h"
#include "common/CustomLabel.h"
#include "common/LoginState.h"
#include "common/PersonalWeightViewController.h"
#include "harness/Harness.h"
#include "harness/Login.h"
#include "harness/ScreenFixture.h"
#include "harness/TestMain.h"
#include "kit/controllers/AlertController.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/Storyboard.h"
#include "kit/controllers/Toast.h"
#include "kit/device/Device.h"
#include "kit/testing/DialerDouble.h"
#include "kit/views/ImageView.h"
#include "kit/views/Screen.h"
#include "kit/views/ScrollView.h"
#include "kit/views/TextField.h"
#include "market/HuoyuanDetailViewController.h"
#include "market/MarketScenes.h"
#include "messages/ConsultDetailViewController.h"
#include "messages/MessagesScenes.h"

#include <QPushButton>

using standin::ScriptedReply;
// Needed so ScriptedReply can serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(standin::ScriptedReply)

namespace {

// The service actions the detail and the bid go to. They are used both to script the replies and
// to pick those requests out of the server's journal.
const QString kDetail = QStringLiteral("app_waybill/io_waybill_detail");
const QString kBid = QStringLiteral("app_message/grab_bill");

// The reply's order number differs from the one the opener sets, so a test can tell which of the
// two a later step uses. The phone field holds two numbers joined by '/', and the second date and
// the logo are null.
QVariantMap offer(const QVariant &score)
{
    return {{"order_no", "HY-REPLY-1"},
            {"custom_name", "王先生"},
            {"custom_tel", "0571-86021234/13912345678"},
            {"custom_address", "浙江省杭州市西湖区文一路8号"},
            {"receiver_address", "上海市浦东新区港湾大道1号"},
            {"goods_name", "钢材"},
            {"goods_volume", "12"},
            {"goods_weight", "3.5"},
            {"order_date01", "2026-12-15"},
            {"order_date02", QVariant::fromValue(nullptr)},
            {"created_at", "2026-12-14 09:30"},
            {"remark", "需要带尾板"},
            {"comment_score", score},
            {"cust_logo", QVariant::fromValue(nullptr)}};
}

// Code 1 with a result is the successful envelope as the tests here use it. The default score of
// "3.7" gives the mixed row of stars.
ScriptedReply detailReply(const QVariant &score = "3.7")
{
    return ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", offer(score)}});
}

QString labelText(const char *name)
{
    auto *label = qobject_cast<QLabel *>(harness::findByName(QLatin1String(name)));
    return label ? label->text() : QStringLiteral("<none>");
}

QStringList starNames()
{
    // Reads the image name of star1 to star5, in order. All five must exist, since the result of
    // each lookup is used without a check.
    QStringList names;
    for (int i = 1; i <= 5; ++i)
        names << harness::findByName(QStringLiteral("star%1").arg(i))->property("imageName").toString();
    return names;
}

} // namespace

// Each case opens the goods detail over a plain root inside the fixture's window, with a driver
// logged in and a dialer double installed. Cleanup tears the screens down again.
class TestGoodsDetail : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void showsTheOffer_data();
    void showsTheOffer();
    void detailFailures_data();
    void detailFailures();
    void bids_data();
    void bids();
    void noSecondBid();
    void guestIsSentToLogin_data();
    void guestIsSentToLogin();
    void consultTakesTheReplysOrderNumber();
    void wholeScreenOnEverySize_data();
    void wholeScreenOnEverySize();
    void longRemarkWrapsAndScrolls();

private:
    std::shared_ptr<HuoyuanDetailViewController> open(bool isBidding, const ScriptedReply &reply = detailReply());
    PersonalWeightViewController *bidOverlay() const;
    void bid(const QString &typed);

    harness::ScreenFixture m_fixture;
    standin::Server &m_server = m_fixture.server;
    std::shared_ptr<kit::NavigationController> m_navigation;
    std::shared_ptr<HuoyuanDetailViewController> m_detail;
    std::shared_ptr<kit::DialerDouble> m_dialer;
    // The user number created in initTestCase; init logs it in before each case, and the bid
    // request must carry it.
    QString m_driver;
};

void TestGoodsDetail::initTestCase()
{
    // Needs a font that can draw the Chinese texts, since the label texts and chip widths depend
    // on it.
    HARNESS_REQUIRE_CJK_FONT();
    m_fixture.start({});
    registerMarketScenes();
    registerMessagesScenes();
    registerLoginStoryboard();
    m_server.seedDemo();
    // Creates a driver account of user type "1". That type comes back in every bid request
    // compared below.
    m_driver = m_server.createUser({{"user_logid", "13700000041"}, {"user_type", "1"}}, "driver-pass");
}

void TestGoodsDetail::cleanupTestCase() { m_fixture.stop(); }

void TestGoodsDetail::init()
{
    // A fresh dialer double for each case, so dialledNumbers holds only the numbers dialled in
    // that case.
    m_dialer = std::make_shared<kit::DialerDouble>();
    kit::Device::install<kit::Dialer>(m_dialer);
    harness::logIn({.userNo = m_driver});
    m_fixture.beginTest();
}

void TestGoodsDetail::cleanup()
{
    // Finishes the fixture's case first, then drops the detail and the stack and clears the root.
    // Settling the screens leaves nothing of this case showing when the next one starts.
    m_fixture.finishTest();
    m_detail.reset();
    m_navigation.reset();
    m_fixture.setRoot(nullptr);
    harness::settleScreens();
}

std::shared_ptr<HuoyuanDetailViewController> TestGoodsDetail::open(bool isBidding, const ScriptedReply &reply)
{
    // The reply is scripted before the push, because pushing sends the detail request. Waiting for
    // that request and then for none pending means the reply has been handled before the caller
    // looks.
    m_server.scriptReply(kDetail, reply);
    m_detail = kit::Storyboard::instantiateAs<HuoyuanDetailViewController>("Main", "HuoyuanDetailViewController");
    m_detail->setIsBidding(isBidding);
    m_detail->setOrder_no("HY-OPENER-1");
    m_navigation = std::make_shared<kit::NavigationController>(std::make_shared<BaseViewController>());
    m_fixture.setRoot(m_navigation);
    m_navigation->pushViewController(m_detail, false);
    harness::waitForRequests(m_server, kDetail, 1);
    harness::waitFor(harness::noRequestPending);
    return m_detail;
}

PersonalWeightViewController *TestGoodsDetail::bidOverlay() const
{
    // Returns the first child controller of the bid overlay's type, or null. The overlay is
    // already a child once the detail is open, since bids reads its labels before any tap.
    for (const auto &child : m_detail->childViewControllers())
        if (auto *overlay = dynamic_cast<PersonalWeightViewController *>(child.get()))
            return overlay;
    return nullptr;
}

void TestGoodsDetail::bid(const QString &typed)
{
    // Taps the bid button, types into the overlay's field and confirms. Any reply comes later;
    // callers wait for no request pending.
    QVERIFY(harness::tapName("biddingBtn"));
    PersonalWeightViewController *overlay = bidOverlay();
    QVERIFY(overlay);
    overlay->inputTextfield->setText(typed);
    overlay->confirmClick();
}

void TestGoodsDetail::showsTheOffer_data()
{
    QTest::addColumn<bool>("isBidding");
    QTest::addColumn<QVariant>("score");
    QTest::addColumn<QStringList>("stars");
    // From the rows, y is a full star, b a half star and h an empty one. For example, 3.7 gives
    // three full stars, a half and an empty one; 5.5 is capped at five full stars; a negative
    // score or no score gives five empty stars.
    const QString y = "home_img_xingy", h = "home_img_xingh", b = "home_img_xingb";
    QTest::newRow("3.7: three full, a half, one empty") << true << QVariant("3.7") << QStringList{y, y, y, b, h};
    QTest::newRow("0: five empty, no bid button") << false << QVariant("0") << QStringList{h, h, h, h, h};
    QTest::newRow("0.5 as a number") << true << QVariant(0.5) << QStringList{b, h, h, h, h};
    QTest::newRow("4.5") << true << QVariant("4.5") << QStringList{y, y, y, y, b};
    QTest::newRow("5.5 shows five full") << true << QVariant("5.5") << QStringList{y, y, y, y, y};
    QTest::newRow("a negative score shows five empty") << true << QVariant("-2") << QStringList{h, h, h, h, h};
    QTest::newRow("no score") << true << QVariant::fromValue(nullptr) << QStringList{h, h, h, h, h};
}

void TestGoodsDetail::showsTheOffer()
{
    QFETCH(bool, isBidding);
    QFETCH(QVariant, score);
    QFETCH(QStringList, stars);

    open(isBidding, detailReply(score));
    // The detail request carries only the opener's order number.
    QCOMPARE(harness::requestsOf(m_server, kDetail).first().fields, (QVariantMap{{"order_no", "HY-OPENER-1"}}));
    QVERIFY(harness::waitFor([] { return labelText("commissionTitleLabel") == QStringLiteral("王先生"); }));
    QCOMPARE(starNames(), stars);
    // The volume of "12" and the weight of "3.5" are both shown with two decimals. The date label
    // shows order_date01, not created_at, and the null order_date02 shows as empty.
    QCOMPARE(labelText("goods_weightLabel"), QStringLiteral("12.00立方 3.50吨"));
    QCOMPARE(labelText("created_atLabel"), QStringLiteral("2026-12-15"));
    QCOMPARE(labelText("order_date02Label"), QString());
    QCOMPARE(labelText("custom_addressLabel"), QStringLiteral("浙江省杭州市西湖区文一路8号"));
    QCOMPARE(labelText("receiver_addressLabel"), QStringLiteral("上海市浦东新区港湾大道1号"));
    QCOMPARE(labelText("goods_nameLabel"), QStringLiteral("钢材"));
    QCOMPARE(labelText("remarkLabel"), QStringLiteral("需要带尾板"));
    QCOMPARE(harness::findByName("biddingBtn") != nullptr, isBidding);
    // The data tag is cut to 40 characters to keep the screenshot names short.
    harness::saveScreenshot("goodsdetail", QStringLiteral("offer_%1").arg(QTest::currentDataTag()).left(40));

    // Two numbers in the phone field: the sheet offers both.
    QVERIFY(harness::tapName("callButton"));
    // The phone field is split at '/' into two numbered choices, followed by cancel. Choosing the
    // second one dials only that number.
    kit::AlertController *sheet = harness::waitForAlert();
    QVERIFY(sheet);
    QCOMPARE(harness::actionTitles(sheet), (QStringList{"电话1:0571-86021234", "电话2:13912345678", "取消"}));
    sheet->tapActionWithTitle(QStringLiteral("电话2:13912345678"));
    QCOMPARE(m_dialer->dialledNumbers(), QStringList{"13912345678"});
}

void TestGoodsDetail::detailFailures_data()
{
    // A 502 shows the server-error toast. An envelope with code 0 and an unreadable body show no
    // toast.
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<QString>("toast");
    QTest::newRow("transport failure") << ScriptedReply::status(502) << "服务器错误。。。";
    QTest::newRow("a message text") << ScriptedReply::envelope(QVariantMap{{"code", 0}, {"result", "货源不存在"}})
                                    << "";
    QTest::newRow("not JSON") << ScriptedReply::raw("<html>") << "";
}

void TestGoodsDetail::detailFailures()
{
    QFETCH(ScriptedReply, reply);
    QFETCH(QString, toast);
    open(true, reply);
    QCOMPARE(harness::toasts(), toast.isEmpty() ? QStringList() : QStringList{toast});
    // With no offer loaded the name stays empty, the consult button is disabled, and tapping it
    // leaves the detail on top.
    QCOMPARE(labelText("commissionTitleLabel"), QString());
    // Nothing to consult about yet.
    QVERIFY(!static_cast<QPushButton *>(harness::findByName("consultButton"))->isEnabled());
    harness::tapName("consultButton");
    QCOMPARE(m_navigation->topViewController(), m_detail.get());
}

void TestGoodsDetail::bids_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<ScriptedReply>("reply");
    // An empty price means no bid request is expected. Otherwise it is the price text the request
    // must carry: typing "1500" sends "1500.0".
    QTest::addColumn<QString>("price"); // empty: nothing is sent
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("alert");
    QTest::addColumn<bool>("buttonActive");

    // Empty, zero and negative input send nothing and leave the button active. Success and refusal
    // disable it, while a transport failure leaves it enabled.
    const ScriptedReply taken = ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", "竞价成功"}});
    QTest::newRow("nothing typed") << "" << taken << ""
                                   << ""
                                   << "" << true;
    QTest::newRow("zero") << "0" << taken << ""
                          << ""
                          << "" << true;
    QTest::newRow("negative") << "-3" << taken << ""
                              << ""
                              << "" << true;
    QTest::newRow("1500 taken") << "1500" << taken << "1500.0"
                                << "货源竞价成功"
                                << "" << false;
    QTest::newRow("refused") << "1500"
                             << ScriptedReply::envelope(QVariantMap{{"code", 0}, {"result", "您已对该货源竞价"}})
                             << "1500.0"
                             << ""
                             << "您已对该货源竞价" << false;
    QTest::newRow("transport failure gives the button back") << "1500" << ScriptedReply::status(500) << "1500.0"
                                                             << "服务器错误。。。"
                                                             << "" << true;
}

void TestGoodsDetail::bids()
{
    QFETCH(QString, typed);
    QFETCH(ScriptedReply, reply);
    QFETCH(QString, price);
    QFETCH(QString, toast);
    QFETCH(QString, alert);
    QFETCH(bool, buttonActive);

    open(true);
    QCOMPARE(bidOverlay()->titleLabel->text(), QStringLiteral("请输入报价"));
    QCOMPARE(bidOverlay()->unitsLabel->text(), QStringLiteral("元"));
    // Clears the toast history so only this bid's toasts are compared. The bid reply is scripted
    // before the tap that sends it.
    kit::Toast::clearHistory();
    m_server.scriptReply(kBid, reply);
    bid(typed);
    harness::waitFor(harness::noRequestPending);
    const auto sent = harness::requestsOf(m_server, kBid);
    if (price.isEmpty()) {
        QVERIFY(sent.isEmpty());
    } else {
        QCOMPARE(sent.size(), 1);
        // The bid carries the logged-in driver and type "1", and the opener's order number rather
        // than the reply's.
        QCOMPARE(sent.first().fields, (QVariantMap{{"user_no", m_driver},
                                                   {"user_type", "1"},
                                                   {"order_no", "HY-OPENER-1"},
                                                   {"grab_type", "查询"},
                                                   {"price", price}}));
    }
    if (!alert.isEmpty())
        QCOMPARE(harness::waitForAlertMessage(), alert);
    QCOMPARE(harness::toasts(), toast.isEmpty() ? QStringList() : QStringList{toast});
    QCOMPARE(m_detail->biddingBtn->isEnabled(), buttonActive);
    harness::saveScreenshot("goodsdetail", QStringLiteral("bid_%1").arg(QTest::currentDataTag()).left(40));
}

void TestGoodsDetail::noSecondBid()
{
    open(true);
    m_server.scriptReply(kBid, ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", "竞价成功"}}));
    bid("1500");
    harness::waitFor(harness::noRequestPending);
    // After a success, the button either cannot be tapped or is disabled. Calling confirmClick on
    // the overlay directly goes around the button, and still exactly one bid request may be sent.
    QVERIFY(!harness::tapName("biddingBtn") || !m_detail->biddingBtn->isEnabled());
    bidOverlay()->confirmClick();
    harness::waitFor(harness::noRequestPending);
    QCOMPARE(harness::requestsOf(m_server, kBid).size(), 1);
}

void TestGoodsDetail::guestIsSentToLogin_data()
{
    // An invalid QVariant stands for the login key being removed outright, as for someone who
    // never logged in; 0 stands for logged out.
    QTest::addColumn<QVariant>("logined");
    QTest::addColumn<QString>("button");
    QTest::newRow("never logged in, bid") << QVariant() << "biddingBtn";
    QTest::newRow("logged out, bid") << QVariant(0) << "biddingBtn";
    QTest::newRow("logged out, consult") << QVariant(0) << "consultButton";
}

void TestGoodsDetail::guestIsSentToLogin()
{
    QFETCH(QVariant, logined);
    QFETCH(QString, button);
    harness::logOut();
    if (!logined.isValid())
        kit::UserDefaults::standard().removeObjectForKey(LoginState::kLogined);
    open(true);
    QVERIFY(harness::tapName(button));
    // The login screen comes to the top, no bid is sent, and the detail stays the top of its own
    // stack.
    QVERIFY(harness::waitFor([] {
        return harness::topScreen()
               && harness::topScreen()->metaObject()->className() == QLatin1String("LoginViewController");
    }));
    QVERIFY(harness::requestsOf(m_server, kBid).isEmpty());
    QCOMPARE(m_navigation->topViewController(), m_detail.get());
}

void TestGoodsDetail::consultTakesTheReplysOrderNumber()
{
    open(true);
    QVERIFY(harness::waitFor([] { return labelText("commissionTitleLabel") == QStringLiteral("王先生"); }));
    QVERIFY(harness::tapName("consultButton"));
    // The consultation opens with the order number from the detail reply, not the one the detail
    // was opened with.
    QVERIFY(harness::waitFor([this] { return m_navigation->topViewController() != m_detail.get(); }));
    auto *thread = dynamic_cast<ConsultDetailViewController *>(m_navigation->topViewController());
    QVERIFY(thread);
    QCOMPARE(thread->consult_bill(), QStringLiteral("HY-REPLY-1"));
    harness::saveScreenshot("goodsdetail", "consult");
}

void TestGoodsDetail::wholeScreenOnEverySize_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("414x736") << QSize(414, 736);
    QTest::newRow("320x568") << QSize(320, 568);
}

// Every line and the button bar are inside the window; the number overlay waiting at the back shows nowhere.
void TestGoodsDetail::wholeScreenOnEverySize()
{
    QFETCH(QSize, screen);
    kit::Screen::setSize(screen);
    m_server.scriptReply(kDetail, detailReply());
    auto detail = kit::Storyboard::instantiateAs<HuoyuanDetailViewController>("Main", "HuoyuanDetailViewController");
    detail->setIsBidding(true);
    detail->setOrder_no("HY-OPENER-1");
    auto navigation = std::make_shared<kit::NavigationController>(std::make_shared<BaseViewController>());
    {
        harness::TestWindow window(navigation);
        navigation->pushViewController(detail, false);
        QVERIFY(harness::waitFor([] { return labelText("commissionTitleLabel") == QStringLiteral("王先生"); }));
        QWidget *root = detail->view()->window();
        for (const char *name : {"remarkLabel", "callButton", "biddingBtn"}) {
            QWidget *widget = harness::findByName(QLatin1String(name));
            QVERIFY2(widget && widget->isVisible(), name);
            const QRect inWindow(widget->mapTo(root, QPoint(0, 0)), widget->size());
            QVERIFY2(root->rect().contains(inWindow), name);
        }
        // Between the last card and the bar the page's own grey, not the overlay's dimmed card.
        QWidget *bar = harness::findByName(QStringLiteral("callButton"));
        // Samples 4 pixels above the middle of the call button's bar.
        const QPoint aboveBar = bar->mapTo(root, QPoint(bar->width() / 2, -4));
        QCOMPARE(harness::drawnAt(root, aboveBar), QColor(242, 242, 242));
        harness::saveScreenshot("goodsdetail", QStringLiteral("screen_%1").arg(screen.width()));

        // The bid overlay dims the whole screen below the bar and its card lies inside the window.
        QVERIFY(harness::tapName("biddingBtn"));
        QWidget *overlay = harness::findByName(QStringLiteral("contentView"))->parentWidget();
        // The overlay's geometry must equal the detail view's whole rectangle.
        QCOMPARE(overlay->geometry(), detail->view()->rect());
        for (const char *name : {"confirmButton", "cancelButton", "unitsLabel", "inputTextfield"}) {
            QWidget *widget = harness::findByName(QLatin1String(name));
            QVERIFY2(widget && widget->isVisible(), name);
            const QRect inWindow(widget->mapTo(root, QPoint(0, 0)), widget->size());
            QVERIFY2(root->rect().contains(inWindow), name);
        }
        harness::saveScreenshot("goodsdetail", QStringLiteral("bid_overlay_%1").arg(screen.width()));
        navigation->popToRootViewControllerAnimated(false);
    }
    kit::Screen::setSize(harness::phoneSize());
    harness::settleScreens();
}

// A remark of many lines shows whole: wrapped, and reachable by scrolling the page on the smallest screen.
void TestGoodsDetail::longRemarkWrapsAndScrolls()
{
    // Uses the smallest screen so the repeated remark cannot fit without scrolling. The closing
    // text marks its end.
    kit::Screen::setSize(QSize(320, 568));
    QVariantMap longOffer = offer("3.7");
    const QString remark = QStringLiteral("需要带尾板，装货前请先电话联系，").repeated(12) + QStringLiteral("末尾");
    longOffer.insert("remark", remark);
    m_server.scriptReply(kDetail, ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", longOffer}}));
    auto detail = kit::Storyboard::instantiateAs<HuoyuanDetailViewController>("Main", "HuoyuanDetailViewController");
    detail->setIsBidding(true);
    detail->setOrder_no("HY-REPLY-1");
    auto navigation = std::make_shared<kit::NavigationController>(std::make_shared<BaseViewController>());
    {
        harness::TestWindow window(navigation);
        navigation->pushViewController(detail, false);
        QVERIFY(harness::waitFor([&] { return labelText("remarkLabel") == remark; }));
        auto *label = qobject_cast<QLabel *>(harness::findByName(QStringLiteral("remarkLabel")));
        auto *page = qobject_cast<kit::ScrollView *>(harness::findByName(QStringLiteral("detailPage")));
        QVERIFY(label && page);
        // Waits until the label is as tall as its wrapped text needs; more than three lines tall
        // shows that it wrapped.
        QVERIFY(harness::waitFor([&] { return label->height() >= label->heightForWidth(label->width()); }));
        QVERIFY(label->height() > 3 * label->fontMetrics().height());
        // Scrolls to the end; the whole label must then lie inside the page's visible rectangle.
        page->setContentOffset(page->maximumContentOffset());
        const QRect inPage(label->mapTo(page, QPoint(0, 0)), label->size());
        QVERIFY2(page->rect().contains(inPage), "the remark's end is out of reach");
        harness::saveScreenshot("goodsdetail", QStringLiteral("long_remark_scrolled"));
        navigation->popToRootViewControllerAnimated(false);
    }
    kit::Screen::setSize(harness::phoneSize());
    harness::settleScreens();
}

LUMETRA_TEST_MAIN(TestGoodsDetail)
#include "tst_goodsdetail.moc"
