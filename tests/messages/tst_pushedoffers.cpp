// The pushed-offer pager: its three pages (what each asks for, how it fills a row and its count of orders, the
// footer rule, the reply shapes), the switching directions, the bid through the price overlay (prices sent and
// not sent, the reply's outcomes, a second bid refused by the service), the goods orders of an offer and their
// detail, calls, the logged-out pager, and a newly pushed offer on top.
#include "MessagesTesting.h"
#include "app/AppScenes.h"
#include "common/CustomLabel.h"
#include "common/HuoyuanTableViewCell.h"
#include "common/PersonalWeightViewController.h"
#include "harness/DrawnText.h"
#include "harness/PagedListFixture.h"
#include "harness/TestMain.h"
#include "kit/controllers/AlertController.h"
#include "kit/controllers/PageViewController.h"
#include "kit/views/Animation.h"
#include "kit/views/ImageView.h"
#include "kit/views/Screen.h"
#include "market/HuoyuanDetailViewController.h"
#include "messages/PublishViewController.h"
#include "messages/PushDaiodudanTableViewCell.h"
#include "messages/PushGoodsViewController.h"
#include "messages/PushGooodOrderBillsViewController.h"

#include <QFontInfo>
#include <QPushButton>

using namespace messagestest;
using standin::ScriptedReply;

Q_DECLARE_METATYPE(ScriptedReply)

namespace {

const QString kOffers = QStringLiteral("app_message/get_grab_bill_list_send");
const QString kOrders = QStringLiteral("app_message/send_message_order_list");
const QString kBid = QStringLiteral("app_message/grab_bill_send");
const QString kDetail = QStringLiteral("app_waybill/io_waybill_detail");

QVariantMap offerRow(int n, const QString &status = QStringLiteral("未竞价"))
{
    return {{"cust_tel", "0571 8602 1234"},  {"goods_count", "3"},
            {"goods_value", "12000.00"},     {"goods_volume", "7.8"},
            {"goods_weight", "12.5"},        {"status", status},
            {"ts_date", "2026-12-10 08:30"}, {"ts_no", QStringLiteral("PT%1").arg(n)},
            {"grab_price", "1200"}};
}

QVariantMap offerPage(int first, int count)
{
    QVariantList rows;
    for (int n = first; n < first + count; ++n)
        rows << offerRow(n);
    return listPage(rows);
}

} // namespace

class TestPushedOffers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void pagerOpensOnTheNotBidPage();
    void pageSwitchDirections_data();
    void pageSwitchDirections();
    void pagesByState_data();
    void pagesByState();
    void orderCount_data();
    void orderCount();
    void footerRule_data();
    void footerRule();
    void replyShapes_data();
    void replyShapes();
    void refusalOfAPageTurnedAwayToldWhenBack();
    void bidPrice_data();
    void bidPrice();
    void bidReplies_data();
    void bidReplies();
    void secondBidRefused();
    void bidRefusedWhileThePagesRefusalIsUp();
    void offerOpensItsOrdersAndTheirDetail();
    void callsDialTheShipper();
    void loggedOutSendsNothing();
    void newlyPushedOfferOnTop();

private:
    // A new pager pushed on a stack over a root screen, its first page loaded.
    PublishViewController *openPager();
    PushGoodsViewController *currentPage() const;
    PushDaiodudanTableViewCell *cellOf(int row) const;
    // Whether the price overlay covers the pager's centre.
    bool overlayInFront() const;
    // Taps the bid button of `row` on the first page and confirms `typed` in the price overlay.
    void bid(int row, const QString &typed);

    harness::ScreenFixture m_fixture;
    standin::Server &m_server = m_fixture.server;
    harness::PositionDoubles m_doubles;
    std::shared_ptr<kit::NavigationController> m_navigation;
    std::shared_ptr<PublishViewController> m_pager;
};

void TestPushedOffers::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    // The driver's user number is never written to the log.
    m_fixture.start({harness::kDemoDriver.userNo});
    m_server.seedDemo();
    registerAppScenes();
}

void TestPushedOffers::cleanupTestCase()
{
    m_pager.reset();
    m_navigation.reset();
    m_fixture.stop();
}

void TestPushedOffers::init()
{
    m_doubles.install();
    harness::logIn();
    m_fixture.beginTest();
}

void TestPushedOffers::cleanup()
{
    HARNESS_VERIFY_NO_SECRETS(m_fixture.finishTest());
    m_pager.reset();
    m_navigation.reset();
    m_fixture.setRoot(nullptr);
    harness::settleScreens();
}

PublishViewController *TestPushedOffers::openPager()
{
    m_navigation = std::make_shared<kit::NavigationController>(std::make_shared<BaseViewController>());
    m_fixture.setRoot(m_navigation);
    m_pager = std::make_shared<PublishViewController>();
    m_navigation->pushViewController(m_pager, false);
    waitForList(currentPage()->tableview());
    return m_pager.get();
}

PushGoodsViewController *TestPushedOffers::currentPage() const
{
    return static_cast<PushGoodsViewController *>(m_pager->pageVc->viewControllers().front().get());
}

PushDaiodudanTableViewCell *TestPushedOffers::cellOf(int row) const
{
    return static_cast<PushDaiodudanTableViewCell *>(currentPage()->tableview()->cellForRowAtIndexPath({0, row}));
}

bool TestPushedOffers::overlayInFront() const
{
    QWidget *overlay = m_pager->biddingVC->view();
    QWidget *atCentre = m_pager->view()->childAt(m_pager->view()->rect().center());
    return atCentre && (atCentre == overlay || overlay->isAncestorOf(atCentre));
}

void TestPushedOffers::bid(int row, const QString &typed)
{
    QVERIFY(harness::tap(cellOf(row)->biddingBtn));
    QVERIFY(overlayInFront());
    // Over the whole pager, whatever size the pager had when the overlay was made.
    QCOMPARE(m_pager->biddingVC->view()->geometry(), m_pager->view()->rect());
    harness::saveScreenshot("pushedoffers", "price_overlay");
    m_pager->biddingVC->inputTextfield->setText(typed);
    m_pager->biddingVC->confirmClick();
}

// The first page asks for the offers not bid on yet, with a page size; the demo driver has more than ten.
void TestPushedOffers::pagerOpensOnTheNotBidPage()
{
    openPager();
    QCOMPARE(m_pager->navigationItem()->title(), QStringLiteral("推送货源"));
    QCOMPARE(harness::requestsOf(m_server, kOffers).size(), 1);
    QCOMPARE(lastFields(m_server, kOffers), driverBody({{"page", "1"}, {"pagesize", "10"}, {"status", "未竞价"}}));
    QCOMPARE(currentPage()->titleStr(), QStringLiteral("未竞价"));
    QCOMPARE(currentPage()->dataArray().size(), 10);
    QVERIFY(footerShown(currentPage()->tableview()));
    QVERIFY(m_pager->NoBiddingBtn->isChecked());
    QVERIFY(m_pager->NoBiddingBtn->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The price overlay waits at the back, unseen.
    QVERIFY(!overlayInFront());
    QCOMPARE(currentPage()->tableview()->rectForRowAtIndexPath({0, 0}).height(), kit::Screen::height() * 532.0 / 2208);
    harness::saveScreenshot("pushedoffers", "not_bid");
}

void TestPushedOffers::pageSwitchDirections_data()
{
    QTest::addColumn<QStringList>("buttons"); // tapped in turn; the last one is checked
    QTest::addColumn<bool>("forward");
    QTest::newRow("未竞价 → 竞价中") << QStringList{"BiddingBtn"} << true;
    QTest::newRow("未竞价 → 已完成") << QStringList{"FinishedBtn"} << true;
    QTest::newRow("已完成 → 竞价中") << QStringList{"FinishedBtn", "BiddingBtn"} << false;
    QTest::newRow("竞价中 → 未竞价") << QStringList{"BiddingBtn", "NoBiddingBtn"} << false;
}

void TestPushedOffers::pageSwitchDirections()
{
    QFETCH(QStringList, buttons);
    QFETCH(bool, forward);
    openPager();
    for (int i = 0; i < buttons.size() - 1; ++i) {
        QVERIFY(harness::tapName(buttons.at(i)));
        QVERIFY(waitForList(currentPage()->tableview()));
    }
    // With animations running, the new page starts on the side it slides in from.
    const double previousScale = kit::Animation::timeScale();
    kit::Animation::setTimeScale(1);
    QVERIFY(harness::tapName(buttons.last()));
    const int startX = currentPage()->view()->x();
    QVERIFY(harness::waitFor([&] { return !m_pager->pageVc->isTransitioning(); }));
    kit::Animation::setTimeScale(previousScale);
    QCOMPARE(startX > 0, forward);
    QCOMPARE(startX < 0, !forward);
    for (const char *name : {"NoBiddingBtn", "BiddingBtn", "FinishedBtn"}) {
        auto *button = qobject_cast<QPushButton *>(harness::findByName(QLatin1String(name)));
        QCOMPARE(button->isChecked(), buttons.last() == QLatin1String(name));
        QCOMPARE(button->testAttribute(Qt::WA_TransparentForMouseEvents), buttons.last() == QLatin1String(name));
    }
    QVERIFY(waitForList(currentPage()->tableview()));
}

void TestPushedOffers::pagesByState_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("status");      // sent
    QTest::addColumn<QString>("buttonTitle"); // of a row whose status is "已中标"
    QTest::addColumn<bool>("tappable");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<bool>("priceIcon");
    QTest::addColumn<qreal>("buttonPoints"); // of the bid button's title on the 414-point design
    QTest::newRow("未竞价") << "NoBiddingBtn"
                            << "未竞价"
                            << "竞价" << true << "12.50吨"
                            << "7.80立方" << false << 15.0;
    QTest::newRow("竞价中") << "BiddingBtn"
                            << "竞价中"
                            << "竞价中" << false << "12.50吨    7.80立方"
                            << "1200.00元" << true << 14.0;
    QTest::newRow("已完成") << "FinishedBtn"
                            << "已竞价"
                            << "已中标" << false << "12.50吨    7.80立方"
                            << "1200.00元" << true << 14.0;
}

// Each page asks for its own state and fills its rows as its state says.
void TestPushedOffers::pagesByState()
{
    QFETCH(QString, button);
    QFETCH(QString, status);
    QFETCH(QString, buttonTitle);
    QFETCH(bool, tappable);
    QFETCH(QString, weight);
    QFETCH(QString, volume);
    QFETCH(bool, priceIcon);
    QFETCH(qreal, buttonPoints);
    m_server.scriptReply(kOffers, ScriptedReply::envelope(listPage({offerRow(1, "已中标")})));
    if (button != "NoBiddingBtn")
        m_server.scriptReply(kOffers, ScriptedReply::envelope(listPage({offerRow(1, "已中标")})));
    openPager();
    if (button != "NoBiddingBtn") {
        QVERIFY(harness::tapName(button));
        QVERIFY(harness::waitFor([&] { return currentPage()->titleStr() != "未竞价"; }));
        QVERIFY(waitForList(currentPage()->tableview()));
    }
    QCOMPARE(lastFields(m_server, kOffers), driverBody({{"page", "1"}, {"pagesize", "10"}, {"status", status}}));
    PushDaiodudanTableViewCell *cell = cellOf(0);
    QVERIFY(cell);
    QCOMPARE(cell->biddingBtn->text(), buttonTitle);
    QCOMPARE(cell->biddingBtn->isEnabled(), tappable);
    QVERIFY(cell->biddingBtn->styleSheet().contains(tappable ? "#67a9eb" : "#cccccc"));
    // 电话 beside it is drawn in its size.
    const int buttonPixels = QFontInfo(cell->biddingBtn->font()).pixelSize();
    QCOMPARE(buttonPixels, kit::Screen::font(buttonPoints).pixelSize());
    QCOMPARE(QFontInfo(cell->findChild<QPushButton *>("callButton")->font()).pixelSize(), buttonPixels);
    QCOMPARE(cell->weightLabel->text(), weight);
    QCOMPARE(cell->volumeLabel->text(), volume);
    QCOMPARE(cell->volumeLabel->textColor(), priceIcon ? QColor(0xfe, 0x85, 0x23) : QColor(Qt::black));
    QCOMPARE(cell->priceImg->isVisible(), priceIcon);
    QCOMPARE(cell->volumeImg->isVisible(), !priceIcon);
    QCOMPARE(cell->DiaodudanNumLabel->text(), QStringLiteral("PT1"));
    QCOMPARE(cell->timeLabel->text(), QStringLiteral("2026-12-10 08:30"));
    QCOMPARE(cell->orderNumLabel->text(), QStringLiteral("3笔订单"));
    // A grey button does nothing.
    if (!tappable) {
        harness::tap(cell->biddingBtn);
        QVERIFY(!overlayInFront());
    }
    harness::saveScreenshot("pushedoffers", button);
}

void TestPushedOffers::orderCount_data()
{
    QTest::addColumn<QVariant>("count"); // invalid: the key is missing
    QTest::addColumn<QString>("shown");
    QTest::newRow("missing") << QVariant() << "0笔订单";
    QTest::newRow("null") << QVariant::fromValue(nullptr) << "0笔订单";
    QTest::newRow("a fraction") << QVariant("3.7") << "3笔订单";
}

// The offer's count of goods orders as a whole number; an offer without one shows none.
void TestPushedOffers::orderCount()
{
    QFETCH(QVariant, count);
    QFETCH(QString, shown);
    QVariantMap offer = offerRow(1);
    offer.remove("goods_count");
    if (count.isValid())
        offer.insert("goods_count", count);
    m_server.scriptReply(kOffers, ScriptedReply::envelope(listPage({offer})));
    openPager();
    PushDaiodudanTableViewCell *cell = cellOf(0);
    QVERIFY(cell);
    QCOMPARE(cell->orderNumLabel->shownText(), shown);
}

void TestPushedOffers::footerRule_data() { harness::addFooterRuleRows(); }

void TestPushedOffers::footerRule()
{
    QFETCH(int, firstPage);
    QFETCH(bool, shownAfterFirst);
    QFETCH(int, nextPage);
    QFETCH(bool, shownAfterNext);
    m_server.scriptReply(kOffers, ScriptedReply::envelope(offerPage(1, firstPage)));
    openPager();
    kit::TableView *table = currentPage()->tableview();
    QCOMPARE(currentPage()->dataArray().size(), firstPage);
    QCOMPARE(footerShown(table), shownAfterFirst);
    if (nextPage >= 0) {
        m_server.scriptReply(kOffers, ScriptedReply::envelope(offerPage(11, nextPage)));
        harness::pullUp(table);
        QVERIFY(harness::waitForRequests(m_server, kOffers, 2));
        QVERIFY(waitForList(table));
        QCOMPARE(harness::pagesAsked(m_server, kOffers), (QStringList{"1", "2"}));
        QCOMPARE(currentPage()->dataArray().size(), firstPage + nextPage);
    }
    QCOMPARE(footerShown(table), shownAfterNext);
}

void TestPushedOffers::replyShapes_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("alert"); // null: none
    QTest::addColumn<bool>("footerShown");
    QTest::newRow("a message") << QByteArray(R"({"code":0,"result":"暂无推送"})") << "暂无推送" << true;
    QTest::newRow("a message, code null") << QByteArray(R"({"code":null,"result":"暂无推送"})") << "暂无推送" << true;
    QTest::newRow("an empty array") << QByteArray(R"({"code":1,"result":[]})") << QString() << false;
    QTest::newRow("not JSON") << QByteArray("<html>502</html>") << QString() << false;
    QTest::newRow("rows of the wrong shape") << QByteArray(R"({"code":1,"result":{"list":"x"}})") << QString() << false;
}

// A second page of each shape after a full first one: the rows stay, a message is shown, the footer follows
// the page's rule.
void TestPushedOffers::replyShapes()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, alert);
    QFETCH(bool, footerShown);
    m_server.scriptReply(kOffers, ScriptedReply::envelope(offerPage(1, 10)));
    openPager();
    kit::TableView *table = currentPage()->tableview();
    m_server.scriptReply(kOffers, ScriptedReply::raw(reply));
    harness::pullUp(table);
    QVERIFY(harness::waitForRequests(m_server, kOffers, 2));
    QVERIFY(waitForList(table));
    if (alert.isNull()) {
        QVERIFY(harness::waitUntilQuiet());
        QVERIFY(!harness::visibleAlert());
    } else {
        QCOMPARE(harness::waitForAlertMessage(), alert);
        harness::closeAlert();
    }
    QCOMPARE(currentPage()->dataArray().size(), 10);
    QCOMPARE(::footerShown(table), footerShown);
}

// A page refused while the driver looks at another is still his: told when he turns back to it, not before.
void TestPushedOffers::refusalOfAPageTurnedAwayToldWhenBack()
{
    openPager();
    kit::TableView *notBid = currentPage()->tableview();
    m_server.scriptReply(kOffers, ScriptedReply::raw(R"({"code":0,"result":"暂无推送"})").delayed(500));
    harness::pullDown(notBid);
    QVERIFY(harness::waitForRequests(m_server, kOffers, 2));
    QVERIFY(harness::tapName("BiddingBtn"));
    QVERIFY(waitForList(notBid));
    QVERIFY(waitForList(currentPage()->tableview()));
    QVERIFY(harness::waitUntilQuiet());
    QVERIFY(!harness::visibleAlert());
    QVERIFY(harness::tapName("NoBiddingBtn"));
    QCOMPARE(harness::waitForAlertMessage(), QStringLiteral("暂无推送"));
    harness::closeAlert();
}

void TestPushedOffers::bidPrice_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("price"); // null: nothing sent
    QTest::newRow("nothing") << "" << QString();
    QTest::newRow("zero") << "0" << QString();
    QTest::newRow("not a number") << "abc" << QString();
    QTest::newRow("negative") << "-3" << QString();
    QTest::newRow("whole") << "350"
                           << "350.0";
    QTest::newRow("two decimals") << "350.26"
                                  << "350.3";
}

// The overlay's number with one decimal and without its unit, for the row's ts_no; an empty, zero, negative
// or unreadable price sends nothing and shows nothing.
void TestPushedOffers::bidPrice()
{
    QFETCH(QString, typed);
    QFETCH(QString, price);
    m_server.scriptReply(kOffers, ScriptedReply::envelope(offerPage(1, 3)));
    openPager();
    m_server.scriptReply(kBid, ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", "竞价成功"}}));
    bid(1, typed);
    if (price.isNull()) {
        QVERIFY(harness::waitUntilQuiet());
        QVERIFY(harness::requestsOf(m_server, kBid).isEmpty());
        QVERIFY(!harness::visibleAlert());
        QVERIFY(kit::Toast::history().isEmpty());
        return;
    }
    QVERIFY(harness::waitForRequests(m_server, kBid, 1));
    QCOMPARE(lastFields(m_server, kBid), driverBody({{"ts_no", "PT2"}, {"grab_type", "推送"}, {"price", price}}));
    QCOMPARE(m_pager->order_no, QStringLiteral("PT2"));
}

void TestPushedOffers::bidReplies_data()
{
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<QString>("toast"); // null: none
    QTest::addColumn<QString>("alert"); // null: none
    QTest::newRow("taken") << ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", "竞价成功"}})
                           << "货源竞价成功" << QString();
    QTest::newRow("refused with a text") << ScriptedReply::envelope(
        QVariantMap{{"code", 0}, {"result", "该货源竞价已结束"}})
                                         << QString() << "该货源竞价已结束";
    QTest::newRow("refused without a text")
        << ScriptedReply::envelope(QVariantMap{{"code", 0}, {"result", QVariantMap{{"a", 1}}}}) << QString() << "";
    QTest::newRow("not JSON") << ScriptedReply::raw("<html>") << QString() << "";
    QTest::newRow("lost in transport") << ScriptedReply::status(502) << "服务器错误。。。" << QString();
}

// Whatever the outcome, nothing reloads: the row stays with its tappable button.
void TestPushedOffers::bidReplies()
{
    QFETCH(ScriptedReply, reply);
    QFETCH(QString, toast);
    QFETCH(QString, alert);
    m_server.scriptReply(kOffers, ScriptedReply::envelope(offerPage(1, 3)));
    openPager();
    m_server.scriptReply(kBid, reply);
    bid(0, QStringLiteral("500"));
    QVERIFY(harness::waitForRequests(m_server, kBid, 1));
    if (!alert.isNull()) {
        QCOMPARE(harness::waitForAlertMessage(), alert);
        QCOMPARE(harness::visibleAlert()->alertTitle(), QString());
        harness::closeAlert();
    }
    QVERIFY(harness::waitUntilQuiet());
    QCOMPARE(harness::toasts(), toast.isNull() ? QStringList() : QStringList{toast});
    QVERIFY(!kit::Toast::isActivityShown(m_pager->view()));
    QCOMPARE(harness::requestsOf(m_server, kOffers).size(), 1);
    QCOMPARE(currentPage()->dataArray().size(), 3);
    QVERIFY(cellOf(0)->biddingBtn->isEnabled());
}

// Against the stand-in's own rules: the first bid is taken, the second on the same offer refused.
void TestPushedOffers::secondBidRefused()
{
    openPager();
    const QString tsNo = currentPage()->dataArray().at(2).ts_no;
    bid(2, QStringLiteral("420"));
    QVERIFY(harness::waitForRequests(m_server, kBid, 1));
    QVERIFY(harness::waitFor([] { return harness::toasts().contains(QStringLiteral("货源竞价成功")); }));
    bid(2, QStringLiteral("430"));
    QCOMPARE(harness::waitForAlertMessage(), QStringLiteral("您已对该货源竞价，请勿重复竞价"));
    harness::saveScreenshot("pushedoffers", "second_bid_refused");
    harness::closeAlert();
    QCOMPARE(harness::requestsOf(m_server, kBid).size(), 2);
    QCOMPARE(harness::requestsOf(m_server, kBid).first().fields.value("ts_no").toString(), tsNo);
    // The bidding page shows it with its price.
    QVERIFY(harness::tapName("BiddingBtn"));
    QVERIFY(harness::waitFor([&] { return currentPage()->titleStr() == "竞价中"; }));
    QVERIFY(waitForList(currentPage()->tableview()));
    const auto &rows = currentPage()->dataArray();
    QVERIFY(std::any_of(rows.cbegin(), rows.cend(),
                        [&](const PushTsModel &row) { return row.ts_no == tsNo && row.grab_price == "420.00"; }));
}

// The page's refusal and the bid's, answered while neither has been closed: each is told in its turn, whichever came
// first, and neither is lost.
void TestPushedOffers::bidRefusedWhileThePagesRefusalIsUp()
{
    m_server.scriptReply(kOffers, ScriptedReply::envelope(offerPage(1, 3)));
    openPager();
    m_server.scriptReply(kOffers, ScriptedReply::raw(R"({"code":0,"result":"暂无推送"})"));
    m_server.scriptReply(kBid, ScriptedReply::envelope(QVariantMap{{"code", 0}, {"result", "竞价被拒"}}));
    bid(0, QStringLiteral("500"));
    currentPage()->list().beginRefreshing();
    QVERIFY(harness::waitForRequests(m_server, kBid, 1));
    QCOMPARE(lastFields(m_server, kBid), driverBody({{"ts_no", "PT1"}, {"grab_type", "推送"}, {"price", "500.0"}}));
    QVERIFY(harness::waitForRequests(m_server, kOffers, 2));
    QVERIFY(harness::waitUntilQuiet());

    QStringList told;
    for (int alert = 0; alert < 2; ++alert) {
        told << harness::waitForAlertMessage();
        QVERIFY(harness::findByText(told.last()));
        harness::closeAlert();
    }
    told.sort();
    QCOMPARE(told, (QStringList{QStringLiteral("暂无推送"), QStringLiteral("竞价被拒")}));
    QVERIFY(harness::waitForQueuedWork());
    QVERIFY(!harness::visibleAlert());
}

// The newest offer has twelve goods orders: ten, the footer, two more; a row opens the detail without a bid.
void TestPushedOffers::offerOpensItsOrdersAndTheirDetail()
{
    openPager();
    const PushTsModel offer = currentPage()->dataArray().first();
    QCOMPARE(offer.goods_count, QStringLiteral("12"));
    currentPage()->didSelectRowAtIndexPath(currentPage()->tableview(), {0, 0});
    auto *orders = qobject_cast<PushGooodOrderBillsViewController *>(m_navigation->topViewController());
    QVERIFY(orders);
    QCOMPARE(orders->ts_no(), offer.ts_no);
    QCOMPARE(orders->titleStr(), QStringLiteral("未竞价"));
    QVERIFY(waitForList(orders->tableview()));
    QCOMPARE(lastFields(m_server, kOrders), driverBody({{"page", "1"}, {"pagesize", "10"}, {"ts_no", offer.ts_no}}));
    QCOMPARE(orders->dataArray().size(), 10);
    QVERIFY(footerShown(orders->tableview()));
    auto *cell = static_cast<HuoyuanTableViewCell *>(orders->tableview()->cellForRowAtIndexPath({0, 0}));
    const HuoyuanModel &first = orders->dataArray().first();
    QVERIFY(cell->quhuoLabel->isHidden());
    QCOMPARE(cell->timeLabel->text(), first.created_at);
    QCOMPARE(cell->startAddressLabel->text(), first.custom_address);
    QCOMPARE(cell->goosWeightLabel->text(), QString::asprintf("%.2f吨", double(first.goods_weight)));
    QCOMPARE(cell->remarkLabel->text(), first.remark);
    QCOMPARE(orders->tableview()->rectForRowAtIndexPath({0, 0}).height(), kit::Screen::height() * 594.0 / 2208);
    // A line divides the goods rows, as in the goods market.
    QVERIFY(harness::lineBelowRow(orders->tableview(), 0, kit::Screen::width() - 4));
    harness::saveScreenshot("pushedoffers", "orders");
    harness::pullUp(orders->tableview());
    QVERIFY(harness::waitForRequests(m_server, kOrders, 2));
    QVERIFY(waitForList(orders->tableview()));
    QCOMPARE(orders->dataArray().size(), 12);
    QVERIFY(!footerShown(orders->tableview()));

    orders->didSelectRowAtIndexPath(orders->tableview(), {0, 11});
    auto *detail = qobject_cast<HuoyuanDetailViewController *>(m_navigation->topViewController());
    QVERIFY(detail);
    QVERIFY(harness::waitForRequests(m_server, kDetail, 1));
    QCOMPARE(lastFields(m_server, kDetail).value("order_no").toString(), orders->dataArray().at(11).order_no);
    QVERIFY(harness::waitFor([] { return harness::noRequestPending(); }));
    QVERIFY(!harness::findByName("biddingBtn") || !harness::findByName("biddingBtn")->isVisible());
    harness::saveScreenshot("pushedoffers", "order_detail");
}

// An offer's row and an order's row call their shipper's numbers without the blanks.
void TestPushedOffers::callsDialTheShipper()
{
    m_server.scriptReply(kOffers, ScriptedReply::envelope(offerPage(1, 1)));
    openPager();
    cellOf(0)->call();
    QCOMPARE(m_doubles.dialer->dialledNumbers(), QStringList{"057186021234"});
    QVariantMap order{{"order_no", "HY1"}, {"custom_tel", "138 0000 1111"}, {"goods_weight", "12.5"}};
    m_server.scriptReply(kOrders, ScriptedReply::envelope(listPage({order})));
    currentPage()->didSelectRowAtIndexPath(currentPage()->tableview(), {0, 0});
    auto *orders = qobject_cast<PushGooodOrderBillsViewController *>(m_navigation->topViewController());
    QVERIFY(orders && waitForList(orders->tableview()));
    auto *cell = static_cast<HuoyuanTableViewCell *>(orders->tableview()->cellForRowAtIndexPath({0, 0}));
    QCOMPARE(cell->goosWeightLabel->text(), QStringLiteral("12.50吨"));
    cell->call();
    QCOMPARE(m_doubles.dialer->dialledNumbers(), (QStringList{"057186021234", "13800001111"}));
}

// Opened from a notification with nobody logged in, no page asks for anything and the refresh ends.
void TestPushedOffers::loggedOutSendsNothing()
{
    harness::logOut();
    openPager();
    QVERIFY(!isLoading(currentPage()->tableview()));
    QVERIFY(harness::tapName("FinishedBtn"));
    QVERIFY(harness::waitFor([&] { return currentPage()->titleStr() == "已完成"; }));
    QVERIFY(waitForList(currentPage()->tableview()));
    QVERIFY(harness::waitUntilQuiet());
    QVERIFY(m_server.journal().isEmpty());
    QVERIFY(currentPage()->dataArray().isEmpty());
    QVERIFY(!harness::visibleAlert());
}

// What `lumetra-standin push --offer` adds comes first on the page of offers not bid on yet.
void TestPushedOffers::newlyPushedOfferOnTop()
{
    const QString tsNo = m_server.addDemoPushedOffer();
    QVERIFY(!tsNo.isEmpty());
    openPager();
    QCOMPARE(currentPage()->dataArray().first().ts_no, tsNo);
    QCOMPARE(cellOf(0)->DiaodudanNumLabel->text(), tsNo);
}

LUMETRA_TEST_MAIN(TestPushedOffers)
#include "tst_pushedoffers.moc"
