// The order details: what the awaiting detail shows before and after the order's record, the request it
// sends, and the start of its order with the driver's position (closing on a reply, staying on a transport
// failure); the vehicle text of a record with null fields.
#include "WaybillTesting.h"
#include "harness/TestMain.h"
#include "kit/controllers/Storyboard.h"
#include "kit/core/UserDefaults.h"
#include "waybill/DaiyunshuDetailViewController.h"
#include "waybill/OrderBillsViewController.h"
#include "waybill/OrderInfoText.h"

#include <QPushButton>

using namespace waybilltest;
using standin::ScriptedReply;

// Qt Test runs these private slots in declaration order; initTestCase and cleanupTestCase wrap the
// whole run, and init and cleanup wrap each test function and each data row. Every openAwaiting
// call builds a new tab, orders list and detail, so the tests share only the fixture, the seeded
// server and the doubles.
class TestOrderDetails : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void vehicleText_data();
    void vehicleText();
    void awaitingShowsTheOrderAtOnce();
    void awaitingShowsTheRecord();
    void awaitingRecordRefused_data();
    void awaitingRecordRefused();
    void awaitingStartOutcomes_data();
    void awaitingStartOutcomes();
    void awaitingStartsOnceAndClosesOnlyItself();
    void awaitingStartAgainAfterFailure();
    void closedAwaitingShowsNothing_data();
    void closedAwaitingShowsNothing();

private:
    // The first waiting order of the demo driver's newest waybill, its detail pushed over the orders list.
    std::shared_ptr<DaiyunshuDetailViewController> openAwaiting();

    harness::ScreenFixture m_fixture;
    // Binds to m_fixture's server, so m_fixture must stay declared above it: members are
    // initialised in declaration order.
    standin::Server &m_server = m_fixture.server;
    Doubles m_doubles;
    // Kept so the assertions can reach the navigation stack; cleanup and cleanupTestCase drop it.
    std::shared_ptr<SecondViewController> m_tab;
    std::shared_ptr<OrderBillsViewController> m_orders;
    // The order copied from the orders list in openAwaiting; the label checks and
    // sendsOrderAfterFix compare against it.
    DaiyunshuSubModel m_order;
};

void TestOrderDetails::initTestCase()
{
    // Runs once, before any openAwaiting call instantiates the detail from the storyboard by name.
    HARNESS_REQUIRE_CJK_FONT();
    m_fixture.start({});
    m_server.seedDemo();
    registerWaybillScenes();
}

void TestOrderDetails::cleanupTestCase()
{
    // The controllers are released before the fixture stops.
    m_orders.reset();
    m_tab.reset();
    m_fixture.stop();
}

// Runs before every test and data row: new doubles, a logged-in driver, and no stored city, which
// awaitingStartOutcomes checks is still unset at its end.
void TestOrderDetails::init()
{
    m_doubles.install();
    harness::logIn();
    kit::UserDefaults::standard().removeObjectForKey(LoginState::kCity);
    m_fixture.beginTest();
}

void TestOrderDetails::cleanup()
{
    // finishTest runs first; then the references and the root go, and settleScreens lets the
    // closed screens finish before the next init.
    m_fixture.finishTest();
    m_orders.reset();
    m_tab.reset();
    m_fixture.setRoot(nullptr);
    harness::settleScreens();
}

// Tab, first page, orders list, detail: each step waits for the list it reads from, because
// first() on an empty list is undefined.
std::shared_ptr<DaiyunshuDetailViewController> TestOrderDetails::openAwaiting()
{
    m_tab = showWaybillTab(m_fixture);
    waitForList(currentPage(*m_tab)->tableview());
    m_orders = std::make_shared<OrderBillsViewController>();
    m_orders->setTitleStr(QStringLiteral("待运输"));
    m_orders->setTs_no(currentPage(*m_tab)->dataArray().first().ts_no);
    m_tab->navigationController()->pushViewController(m_orders, false);
    // The orders list loads asynchronously; reading first() before it is filled would fail.
    harness::waitFor([&] { return !m_orders->dataArray().isEmpty(); });
    waitForList(m_orders->tableview());
    m_order = m_orders->dataArray().first();
    // Clears the journal so the detail's own requests are the only ones counted;
    // sendsOrderAfterFix also needs no earlier request of its action.
    m_server.clearJournal();
    // The cast gives null if the scene is of another type; awaitingRecordRefused checks for that.
    auto detail = std::dynamic_pointer_cast<DaiyunshuDetailViewController>(
        kit::Storyboard::instantiate(QStringLiteral("Main"), QStringLiteral("DaiyunshuDetailViewController")));
    detail->setModel(m_order);
    m_orders->navigationController()->pushViewController(detail, false);
    return detail;
}

// A length gets two decimals and "米", e.g. "9.6" becomes "9.60米", then a space and the type. A
// null piece is dropped along with the space. An empty string is not null, so "" reads as 0.00 and
// the trailing space stays.
void TestOrderDetails::vehicleText_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("shown");
    QTest::newRow("both") << "9.6"
                          << "厢式货车"
                          << "9.60米 厢式货车";
    QTest::newRow("null length") << QString() << "厢式货车"
                                 << "厢式货车";
    QTest::newRow("null type") << "9.6" << QString() << "9.60米";
    QTest::newRow("both null") << QString() << QString() << "";
    QTest::newRow("empty texts read as zero and empty") << ""
                                                        << ""
                                                        << "0.00米 ";
}

void TestOrderDetails::vehicleText()
{
    QFETCH(QString, length);
    QFETCH(QString, type);
    QFETCH(QString, shown);
    QCOMPARE(waybill::vehicleText(length, type), shown);
}

// The order's own texts stand before the record comes, and after a record that never comes (the request ends
// here, in this test).
void TestOrderDetails::awaitingShowsTheOrderAtOnce()
{
    // The order-info request never gets a record, so both runs of showsTheOrder see only the
    // order's own texts.
    m_server.scriptReply(kOrderInfo, ScriptedReply::hangUp());
    auto detail = openAwaiting();
    // QCOMPARE and QVERIFY inside this lambda return only from the lambda, so each call is
    // followed by a check of currentTestFailed.
    const auto showsTheOrder = [&] {
        QCOMPARE(textOf("NameLabel"), m_order.custom_name);
        QCOMPARE(textOf("StartAddressLabel"), m_order.custom_address);
        QCOMPARE(textOf("EndAddressLabel"), m_order.receiver_address);
        QCOMPARE(textOf("HuowuNameLabel"), m_order.goods_name);
        // The order carries no vehicle fields; the label stays empty until a record fills it.
        QCOMPARE(textOf("CarTypeLabel"), QString());
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!detail->view()->findChild<QWidget *>(QStringLiteral("star%1").arg(i))->isVisible());
        // The attention row's parent keeps the controller's own height while no record has come.
        QCOMPARE(harness::findByName(QStringLiteral("attentioNumberLabel"))->parentWidget()->height(),
                 DaiyunshuDetailViewController::attentionSuperviewHeight());
    };
    showsTheOrder();
    if (QTest::currentTestFailed())
        return;
    harness::saveScreenshot("orderdetails", "awaiting-before-record");
    QVERIFY(harness::waitForRequests(m_server, kOrderInfo, 1));
    // The body is the driver's fields plus order_no only.
    QCOMPARE(lastFields(m_server, kOrderInfo), driverBody({{"order_no", m_order.order_no}}));
    // The second check runs only after the request has ended, so a late update would show.
    QVERIFY(harness::waitFor(harness::noRequestPending));
    showsTheOrder();
    if (QTest::currentTestFailed())
        return;
}

// The record's numbers are formatted, not copied: comment_count "12" shows "12.0", comment_score
// "4.75" shows "4.8", goods_count "3.7" shows "3箱", goods_value "1234.5" shows "1234.50元", and a
// null car_type leaves "9.60米" alone.
void TestOrderDetails::awaitingShowsTheRecord()
{
    m_server.scriptReply(
        kOrderInfo, ScriptedReply::envelope(recordReply({{"img", m_server.baseUrl().toString() + "/uploads/none.png"},
                                                         {"custom_user", "陈立伟"},
                                                         {"custom_name", "杭州恒远物流有限公司"},
                                                         {"comment_count", "12"},
                                                         {"comment_score", "4.75"},
                                                         {"custom_address", "浙江省杭州市西湖区中山路1号"},
                                                         {"receiver_address", "江苏省南京市玄武区人民路2号"},
                                                         {"goods_count", "3.7"},
                                                         {"goods_value", "1234.5"},
                                                         {"car_length", "9.6"},
                                                         {"car_type", QVariant::fromValue(nullptr)}})));
    openAwaiting();
    // The record arrives asynchronously; the other labels are read only after this one has
    // changed.
    QVERIFY(harness::waitFor([] { return textOf("CompanyName") == QStringLiteral("杭州恒远物流有限公司"); }));
    QCOMPARE(textOf("NameLabel"), QStringLiteral("陈立伟"));
    QCOMPARE(textOf("attentioNumberLabel"), QStringLiteral("12.0"));
    QCOMPARE(textOf("goodAverageNumberLabel"), QStringLiteral("4.8"));
    QCOMPARE(textOf("StartAddressLabel"), QStringLiteral("浙江省杭州市西湖区中山路1号"));
    QCOMPARE(textOf("EndAddressLabel"), QStringLiteral("江苏省南京市玄武区人民路2号"));
    QCOMPARE(textOf("NumberLabel"), QStringLiteral("3箱"));
    QCOMPARE(textOf("PriceLabel"), QStringLiteral("1234.50元"));
    QCOMPARE(textOf("CarTypeLabel"), QStringLiteral("9.60米"));
    // The record carries no goods_name, so the order's own text stays.
    QCOMPARE(textOf("HuowuNameLabel"), m_order.goods_name);
    harness::saveScreenshot("orderdetails", "awaiting-after-record");
}

void TestOrderDetails::awaitingRecordRefused_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("toast");
    QTest::newRow("refused") << "refused"
                             << "刷新失败";
    QTest::newRow("not JSON") << "not json"
                              << "刷新失败";
    // "text result" replies code 1 with a string result, where the detail expects a map holding
    // the user.
    QTest::newRow("result of the wrong shape") << "text result"
                                               << "刷新失败";
    QTest::newRow("transport failure") << "transport"
                                       << "服务器错误。。。";
}

void TestOrderDetails::awaitingRecordRefused()
{
    QFETCH(QString, reply);
    QFETCH(QString, toast);
    scriptOutcome(m_server, kOrderInfo, reply);
    const auto detail = openAwaiting();
    QVERIFY(detail);
    // A refusal stands in the middle of the screen's own view; a transport failure in the window's.
    const QString shown = reply == "transport" ? toast : harness::toastOn(detail->view(), toast);
    QVERIFY2(harness::waitFor([&] { return toasts().contains(shown); }), qPrintable(toasts().join(u'|')));
    // A failed load keeps the order's own texts in place.
    QCOMPARE(textOf("NameLabel"), m_order.custom_name);
    QCOMPARE(textOf("StartAddressLabel"), m_order.custom_address);
}

// A refused start still closes the detail; only a transport failure leaves it open, with no toast.
void TestOrderDetails::awaitingStartOutcomes_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<bool>("closes");
    QTest::newRow("started") << "ok"
                             << "开始运输" << true;
    QTest::newRow("refused still closes") << "refused"
                                          << "开始失败" << true;
    QTest::newRow("transport failure stays") << "transport"
                                             << "" << false;
}

void TestOrderDetails::awaitingStartOutcomes()
{
    QFETCH(QString, reply);
    QFETCH(QString, toast);
    QFETCH(bool, closes);
    auto detail = openAwaiting();
    // The record load is waited out first so its toast and request do not mix with the start's.
    QVERIFY(harness::waitForRequests(m_server, kOrderInfo, 1));
    QVERIFY(harness::waitFor([] { return harness::noRequestPending(); }));
    // For "ok" nothing is scripted, so the start gets the server's seeded answer.
    if (reply != "ok")
        scriptOutcome(m_server, kStart, reply);
    QVERIFY(sendsOrderAfterFix(m_server, m_doubles, QStringLiteral("StarTransportButton"), kStart, m_order));
    QVERIFY(harness::waitUntilQuiet());
    QCOMPARE(toasts(), toast.isEmpty() ? QStringList() : QStringList{toast});
    // The detail is on top only if it did not close.
    QCOMPARE(m_tab->navigationController()->topViewController() == detail.get(), !closes);
    // The detail keeps the stored city: it asks for no geocode at all.
    QVERIFY(m_doubles.geocoder->requests().isEmpty());
    QCOMPARE(kit::UserDefaults::standard().stringForKey(LoginState::kCity), QString());
}

// A second tap while the start is on its way sends nothing; the reply takes the detail off the stack and
// leaves the screen the user opened above it, and the orders list below it, where they are.
void TestOrderDetails::awaitingStartsOnceAndClosesOnlyItself()
{
    // The 300 ms delay keeps the start in flight while the second tap and the second fix happen.
    m_server.scriptReply(kStart, ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", "ok"}}).delayed(300));
    auto detail = openAwaiting();
    QVERIFY(harness::waitForRequests(m_server, kOrderInfo, 1));
    QVERIFY(sendsOrderAfterFix(m_server, m_doubles, QStringLiteral("StarTransportButton"), kStart, m_order));
    auto *button = qobject_cast<QPushButton *>(harness::findByName(QStringLiteral("StarTransportButton")));
    QVERIFY(button);
    QVERIFY(!button->isEnabled());
    // Together with the extra fix below, this click must not lead to a second start, as checked by
    // the request count.
    button->click();
    m_doubles.service->deliverFix(31.234567, 121.456789);
    // A screen is pushed above the detail before the reply, so closing must take the detail out of
    // the middle of the stack.
    auto above = std::make_shared<kit::ViewController>();
    kit::NavigationController *navigation = m_tab->navigationController();
    navigation->pushViewController(above, false);
    QVERIFY(harness::waitFor([] { return harness::toasts().contains(QStringLiteral("开始运输")); }));
    QVERIFY(harness::waitFor(harness::noRequestPending));
    harness::settleScreens();
    QCOMPARE(harness::requestsOf(m_server, kStart).size(), 1);
    QCOMPARE(harness::toasts(), QStringList{QStringLiteral("开始运输")});
    const std::vector<std::shared_ptr<kit::ViewController>> stack{m_tab, m_orders, above};
    QCOMPARE(navigation->viewControllers(), stack);
    // After the reply the button is drawn grey (0xcccccc) and stays disabled.
    QCOMPARE(drawnBackground(button), QColor(0xcc, 0xcc, 0xcc));
    QVERIFY(!button->isEnabled());
}

// A start lost on its way leaves the detail open and its button ready for another try.
void TestOrderDetails::awaitingStartAgainAfterFailure()
{
    auto detail = openAwaiting();
    QVERIFY(harness::waitForRequests(m_server, kOrderInfo, 1));
    // Only the start is scripted; the record got the seeded answer.
    scriptOutcome(m_server, kStart, QStringLiteral("transport"));
    QVERIFY(sendsOrderAfterFix(m_server, m_doubles, QStringLiteral("StarTransportButton"), kStart, m_order));
    QVERIFY(harness::waitFor(harness::noRequestPending));
    // The button is enabled again only after the failed start has ended.
    QVERIFY(harness::waitFor([] { return harness::findByName(QStringLiteral("StarTransportButton"))->isEnabled(); }));
    // sendsOrderAfterFix fails if any start is already in the journal, so the first attempt is
    // cleared before the second.
    m_server.clearJournal();
    // The second start gets the seeded answer, shows its toast, and closes the detail, leaving the
    // orders list on top.
    QVERIFY(sendsOrderAfterFix(m_server, m_doubles, QStringLiteral("StarTransportButton"), kStart, m_order));
    QVERIFY(harness::waitFor([] { return harness::toasts().contains(QStringLiteral("开始运输")); }));
    QCOMPARE(m_tab->navigationController()->topViewController(), m_orders.get());
}

void TestOrderDetails::closedAwaitingShowsNothing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("reply");
    QTest::newRow("record lost on its way") << kOrderInfo << "transport";
    QTest::newRow("record refused") << kOrderInfo << "refused";
    QTest::newRow("start done") << kStart << "ok";
    QTest::newRow("start refused") << kStart << "refused";
}

// The user went back before the answer came: the list below shows no toast, and stays on screen.
void TestOrderDetails::closedAwaitingShowsNothing()
{
    QFETCH(QString, action);
    QFETCH(QString, reply);
    // The delayed answer lets the pop below happen while the request is still on its way.
    m_server.scriptReply(action, outcomeReply(reply).delayed(300));
    auto detail = openAwaiting();
    // Start rows wait out the record load first; record rows pop while the record is still in
    // flight.
    if (action == kStart) {
        QVERIFY(harness::waitForRequests(m_server, kOrderInfo, 1));
        QVERIFY(harness::waitFor(harness::noRequestPending));
        QVERIFY(sendsOrderAfterFix(m_server, m_doubles, QStringLiteral("StarTransportButton"), kStart, m_order));
    } else {
        QVERIFY(harness::waitForRequests(m_server, kOrderInfo, 1));
    }
    kit::NavigationController *navigation = m_tab->navigationController();
    navigation->popViewControllerAnimated(false);
    QVERIFY(harness::waitUntilQuiet());
    QCOMPARE(harness::toasts(), QStringList());
    QCOMPARE(navigation->topViewController(), m_orders.get());
}

LUMETRA_TEST_MAIN(TestOrderDetails)
#include "tst_orderdetails.moc"
