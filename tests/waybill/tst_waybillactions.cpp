// Start of transport, arrival and cancel from the state pages and the orders screen: the position gate
// (permission, one fix, the stored two-decimal position, the last tap winning, a cancel taking the turn, the
// city), the bodies sent, what the user is told of each outcome, and nothing sent for a screen that is gone.
#include "WaybillTesting.h"
#include "harness/TestMain.h"
#include "kit/controllers/AlertController.h"
#include "waybill/DaiyunshuSubTableViewCell.h"
#include "waybill/DaiyunshuTableViewCell.h"
#include "waybill/OrderBillsViewController.h"

#include <QPointer>
#include <QPushButton>

using namespace waybilltest;
using standin::ScriptedReply;

namespace {

// Which screen a trigger opens: the waybill state page itself, or the orders screen pushed over
// the state page with the trigger's title.
enum class Screen { StatePage, Orders };

// One tap scenario for the data-driven tests; it is passed through QFETCH, which is why
// Q_DECLARE_METATYPE follows below.
struct Trigger
{
    Screen screen;
    QString title;  // of the state page, or of the page that opened the orders
    QString action; // the action the tap sends
};

// The exact alert message the tests expect whenever the position gate refuses; the alert is also
// expected to have an empty title.
const QString kNoLocation = QStringLiteral("您未开启定位服务，不可使用此功能");

} // namespace

// Registers Trigger with the meta-type system so it can be a QTest column in addColumn and be read
// back with QFETCH.
Q_DECLARE_METATYPE(Trigger)

class TestWaybillActions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    // Each _data slot fills the rows that its same-named test reads with QFETCH; the test slot
    // then runs once per row.
    void positionGate_data();
    void positionGate();
    void lastTapBeforeTheFixWins();
    void cancelTakesTheTurnFromAStartAwaitingItsFix();
    void cityFromTheListScreens_data();
    void cityFromTheListScreens();
    void outcomes_data();
    void outcomes();
    void cancelSendsAtOnceWithoutPosition();
    void orderWithoutPreOrderNo();
    void fixAfterTheScreenIsGoneSendsNothing();
    void oneRequestAtATime_data();
    void oneRequestAtATime();
    void closedOrdersShowNoRefusal();

private:
    // Opens the screen of the trigger with its rows loaded; returns the expected body's row keys.
    QVariantMap open(const Trigger &trigger);
    // Taps the start (or arrival) button of a row of the screen opened last.
    void tapStart(int row = 0);
    // The table that taps go to: the orders screen's table whenever m_orders is set, otherwise the
    // current page of the waybill tab.
    kit::TableView *table() const;

    harness::ScreenFixture m_fixture;
    // Bound into m_fixture at construction, which works only because m_fixture is declared above
    // it and so is initialised first.
    standin::Server &m_server = m_fixture.server;
    // Installed afresh in init(), so start and stop counts, delivered positions and geocode
    // requests start clean in every test.
    Doubles m_doubles;
    std::shared_ptr<SecondViewController> m_tab;
    // Non-null only after an orders screen was opened; table(), tapStart() and the button lambdas
    // use that to pick the orders screen's cells.
    std::shared_ptr<OrderBillsViewController> m_orders;
};

// Runs once for the whole class: needs a CJK font for the Chinese labels, starts the fixture,
// seeds demo data and registers the waybill scenes.
void TestWaybillActions::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    m_fixture.start({});
    m_server.seedDemo();
    registerWaybillScenes();
}

// Drops both screens before stopping the fixture, so nothing outlives the fixture that hosts it.
void TestWaybillActions::cleanupTestCase()
{
    m_orders.reset();
    m_tab.reset();
    m_fixture.stop();
}

// Each test logs in again and starts with no stored city, so tests that check whether the city was
// written see only their own writes.
void TestWaybillActions::init()
{
    m_doubles.install();
    harness::logIn();
    kit::UserDefaults::standard().removeObjectForKey(LoginState::kCity);
    m_fixture.beginTest();
}

// Resetting m_orders matters beyond freeing it: table() and tapStart() would otherwise keep using
// the orders screen in the next test.
void TestWaybillActions::cleanup()
{
    m_fixture.finishTest();
    m_orders.reset();
    m_tab.reset();
    m_fixture.setRoot(nullptr);
    harness::settleScreens();
}

kit::TableView *TestWaybillActions::table() const
{
    return m_orders ? m_orders->tableview() : currentPage(*m_tab)->tableview();
}

QVariantMap TestWaybillActions::open(const Trigger &trigger)
{
    // Every trigger starts from the waybill tab; a 跟踪中 trigger taps GenzongzhongBtn, retried until
    // it succeeds, then waits for that page's list to load.
    m_tab = showWaybillTab(m_fixture);
    waitForList(currentPage(*m_tab)->tableview());
    if (trigger.title == QStringLiteral("跟踪中")) {
        harness::waitFor([] { return harness::tapName(QStringLiteral("GenzongzhongBtn")); });
        waitForList(currentPage(*m_tab)->tableview());
    }
    // Copies the first waybill of the current page; first() relies on the list being non-empty,
    // which the seeded demo data provides.
    const DaiyunshuModel waybill = currentPage(*m_tab)->dataArray().first();
    // For a state page the expected body keys are only the waybill's ts_no.
    if (trigger.screen == Screen::StatePage)
        return {{"ts_no", waybill.ts_no}};
    // The orders screen gets the trigger's title and the first waybill's ts_no before it is pushed
    // without animation.
    m_orders = std::make_shared<OrderBillsViewController>();
    m_orders->setTitleStr(trigger.title);
    m_orders->setTs_no(waybill.ts_no);
    m_tab->navigationController()->pushViewController(m_orders, false);
    // Waiting for rows before waiting for the list keeps the first() below from running on an
    // empty array.
    harness::waitFor([&] { return !m_orders->dataArray().isEmpty(); });
    waitForList(m_orders->tableview());
    const DaiyunshuSubModel order = m_orders->dataArray().first();
    // Returns ts_no, order_no and pre_orderno as the expected keys; a record without pre_orderno
    // is covered by orderWithoutPreOrderNo.
    return {{"ts_no", waybill.ts_no}, {"order_no", order.order_no}, {"pre_orderno", order.pre_orderno}};
}

void TestWaybillActions::tapStart(int row)
{
    // Row in section 0; the cell must exist, so the row has to be on screen.
    kit::TableViewCell *cell = table()->cellForRowAtIndexPath({0, row});
    QVERIFY(cell);
    // The cast follows the open screen: orders cells expose StartTransportBtn, state page cells
    // AllStartBtn, which also serves arrival.
    QPushButton *button = m_orders ? static_cast<DaiyunshuSubTableViewCell *>(cell)->StartTransportBtn
                                   : static_cast<DaiyunshuTableViewCell *>(cell)->AllStartBtn;
    QVERIFY(harness::tap(button));
}

void TestWaybillActions::positionGate_data()
{
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<bool>("servicesOn");
    QTest::addColumn<int>("status");
    // Four triggers, each with one row with services off (status 4, so only the services switch
    // refuses) and five with services on at statuses 0 to 4: 24 rows in all.
    const QList<QPair<QString, Trigger>> triggers = {
        {"state page start", {Screen::StatePage, "待运输", kStart}},
        {"state page arrival", {Screen::StatePage, "跟踪中", kArrival}},
        {"orders start", {Screen::Orders, "待运输", kStart}},
        {"orders arrival", {Screen::Orders, "跟踪中", kArrival}},
    };
    for (const auto &[name, trigger] : triggers) {
        QTest::addRow("%s, services off", qPrintable(name)) << trigger << false << 4;
        for (int status = 0; status <= 4; ++status)
            QTest::addRow("%s, status %d", qPrintable(name), status) << trigger << true << status;
    }
}

// Only with location services on and the app authorised (3 or 4) is the fix asked for; the request then
// carries the fix as stored, two decimals, under `latitude` and `logintude`.
void TestWaybillActions::positionGate()
{
    QFETCH(Trigger, trigger);
    QFETCH(bool, servicesOn);
    QFETCH(int, status);
    const QVariantMap row = open(trigger);
    // The gate's inputs are set only after open(), so loading the screens runs under the defaults
    // and just the tap meets these settings.
    m_doubles.manager->setServicesEnabled(servicesOn);
    m_doubles.manager->setAuthorizationStatus(kit::AuthorizationStatus(status));
    // Clearing the journal here leaves only requests caused by the tap to be checked.
    m_server.clearJournal();
    tapStart();
    // For example services on with status 2 refuses, status 3 or 4 allows; services off refuses at
    // any status.
    const bool allowed = servicesOn && status >= 3;
    if (!allowed) {
        // A refusal shows kNoLocation with no title; the alert is closed so it does not stay up
        // during the checks below.
        QCOMPARE(harness::waitForAlertMessage(), kNoLocation);
        QCOMPARE(harness::visibleAlert()->alertTitle(), QString());
        harness::closeAlert();
    }
    // The location service is started only when the gate allows, once per tap.
    QCOMPARE(m_doubles.service->startCount(), allowed ? 1 : 0);
    // A position is delivered even when refused, to show that a reading arriving anyway still
    // sends nothing.
    m_doubles.service->deliverFix(31.234567, 121.456789);
    QVERIFY(harness::waitUntilQuiet());
    if (!allowed) {
        QVERIFY(m_server.journal().isEmpty());
        return;
    }
    // The service is stopped after its first reading.
    QCOMPARE(m_doubles.service->stopCount(), 1);
    // Stored rounded to two decimals: 31.234567 becomes "31.23" and 121.456789 becomes "121.46".
    QCOMPARE(kit::UserDefaults::standard().stringForKey(LoginState::kLatitude), QStringLiteral("31.23"));
    QCOMPARE(kit::UserDefaults::standard().stringForKey(LoginState::kLongitude), QStringLiteral("121.46"));
    QVERIFY(harness::waitForRequests(m_server, trigger.action, 1));
    // The body is the driver fields plus both rounded values, longitude under the key spelled
    // "logintude", merged with the row keys from open().
    QVariantMap body = driverBody({{"logintude", "121.46"}, {"latitude", "31.23"}});
    body.insert(row);
    // Full map equality, so any extra or missing key fails the row.
    QCOMPARE(harness::requestsOf(m_server, trigger.action).first().fields, body);
}

void TestWaybillActions::lastTapBeforeTheFixWins()
{
    open({Screen::StatePage, "待运输", kStart});
    // Rows are copied before tapping so row 1's ts_no can still be compared after a success
    // reloads the list.
    const QList<DaiyunshuModel> rows = currentPage(*m_tab)->dataArray();
    m_server.clearJournal();
    tapStart(0);
    tapStart(1);
    // Each tap starts the service, so two taps count two starts, yet only the first reading sends:
    // one request carrying row 1's ts_no and 30.27.
    QCOMPARE(m_doubles.service->startCount(), 2);
    m_doubles.service->deliverFix(30.27, 120.15);
    m_doubles.service->deliverFix(30.28, 120.16); // stopped: no second send
    QVERIFY(harness::waitForRequests(m_server, kStart, 1));
    QVERIFY(harness::waitUntilQuiet());
    QCOMPARE(harness::requestsOf(m_server, kStart).size(), 1);
    QCOMPARE(lastFields(m_server, kStart).value("ts_no").toString(), rows.at(1).ts_no);
    QCOMPARE(lastFields(m_server, kStart).value("latitude").toString(), QStringLiteral("30.27"));
}

// 取消 tapped while a 开始运输 waits for its fix takes the turn: the start sends nothing, and its button takes
// taps again and starts its waybill once the cancel is answered.
void TestWaybillActions::cancelTakesTheTurnFromAStartAwaitingItsFix()
{
    open({Screen::StatePage, "待运输", kStart});
    const QList<DaiyunshuModel> rows = currentPage(*m_tab)->dataArray();
    // Needs two waybills: the start is tapped on row 0 and the cancel on row 1.
    QVERIFY(rows.size() >= 2);
    // A code 0 reply makes the cancel fail with 取消失败, so the list stays as it is and row 0's
    // button is still there for the second half.
    m_server.scriptReply(kCancel, ScriptedReply::envelope(QVariantMap{{"code", 0}, {"result", "运单不存在"}}));
    m_server.clearJournal();
    const auto cellOf = [this](int row) {
        return static_cast<DaiyunshuTableViewCell *>(table()->cellForRowAtIndexPath({0, row}));
    };
    // Held in a QPointer so a rebuilt cell shows up as null instead of a dangling pointer; the
    // check at the second tap relies on that.
    const QPointer<QPushButton> start = cellOf(0)->AllStartBtn;
    QVERIFY(harness::tap(start));
    // The start button is disabled while its tap waits for a position.
    QVERIFY(!start->isEnabled());
    QVERIFY(harness::tap(cellOf(1)->AllCancleButton));
    // The cancel tap takes the turn at once, giving the start button back before the cancel is
    // even answered.
    QVERIFY(start->isEnabled());
    QVERIFY(harness::waitFor([] { return harness::toasts() == QStringList{"取消失败"}; }));
    QCOMPARE(harness::requestsOf(m_server, kCancel).size(), 1);
    // The cancel body has only ts_no and do_type "delete", with no position keys.
    QCOMPARE(lastFields(m_server, kCancel), driverBody({{"ts_no", rows.at(1).ts_no}, {"do_type", "delete"}}));
    // A reading that arrives for the abandoned start must send no start request.
    m_doubles.service->deliverFix(30.27, 120.15);
    QVERIFY(harness::waitUntilQuiet());
    QVERIFY(harness::requestsOf(m_server, kStart).isEmpty());

    QVERIFY(start && start->isEnabled());
    // A fresh tap then behaves normally: row 0's ts_no with the rounded position 31.23 and 121.46.
    QVERIFY(harness::tap(start));
    m_doubles.service->deliverFix(31.234567, 121.456789);
    QVERIFY(harness::waitForRequests(m_server, kStart, 1));
    QCOMPARE(lastFields(m_server, kStart),
             driverBody({{"ts_no", rows.at(0).ts_no}, {"latitude", "31.23"}, {"logintude", "121.46"}}));
}

void TestWaybillActions::cityFromTheListScreens_data()
{
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<bool>("geocodeFirst");
    // geocodeFirst true answers the geocode before the action's reply arrives, false answers after
    // the reply's toast; the orders screen is covered only in the later order.
    QTest::newRow("state page, answer before the reply") << Trigger{Screen::StatePage, "待运输", kStart} << true;
    QTest::newRow("state page, answer after the reply") << Trigger{Screen::StatePage, "待运输", kStart} << false;
    QTest::newRow("orders, answer after the reply") << Trigger{Screen::Orders, "跟踪中", kArrival} << false;
}

// The geocode answer writes `city` whenever it comes, also with an error code.
void TestWaybillActions::cityFromTheListScreens()
{
    QFETCH(Trigger, trigger);
    QFETCH(bool, geocodeFirst);
    open(trigger);
    // The code 1 reply counts as success and is delayed 200 ms, which leaves room to answer the
    // geocode before the reply is handled.
    m_server.scriptReply(trigger.action,
                         ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", "ok"}}).delayed(200));
    tapStart();
    m_doubles.service->deliverFix(31.234567, 121.456789);
    // One geocode request per reading, carrying the unrounded coordinates rather than the stored
    // two-decimal strings.
    QCOMPARE(m_doubles.geocoder->requests().size(), 1);
    QCOMPARE(m_doubles.geocoder->requests().first().latitude, 31.234567);
    QCOMPARE(m_doubles.geocoder->requests().first().longitude, 121.456789);
    kit::ReverseGeocodeResult answer;
    answer.addressDetail.city = QStringLiteral("上海市");
    // Answered with NetworkError to show the city is still written when the answer carries an
    // error code.
    if (geocodeFirst)
        m_doubles.geocoder->answer(answer, kit::GeocodeError::NetworkError);
    // Either success toast means the action's reply has been handled.
    QVERIFY(harness::waitFor([] {
        return harness::toasts().contains(QStringLiteral("开始运输"))
               || harness::toasts().contains(QStringLiteral("已运达"));
    }));
    if (!geocodeFirst)
        m_doubles.geocoder->answer(answer);
    QCOMPARE(kit::UserDefaults::standard().stringForKey(LoginState::kCity), QStringLiteral("上海市"));
}

void TestWaybillActions::outcomes_data()
{
    QTest::addColumn<Trigger>("trigger");
    // "ok" is code 1, "refused" code 2, "not JSON" an HTML body, "transport" an HTTP 500 status.
    QTest::addColumn<QString>("reply"); // "ok", "refused", "not JSON", "transport"
    QTest::addColumn<QString>("toast"); // empty: none
    QTest::addColumn<bool>("reloads");
    const Trigger stateStart{Screen::StatePage, "待运输", kStart};
    const Trigger stateArrival{Screen::StatePage, "跟踪中", kArrival};
    const Trigger orderStart{Screen::Orders, "待运输", kStart};
    const Trigger orderArrival{Screen::Orders, "跟踪中", kArrival};
    QTest::newRow("state page start, done") << stateStart << "ok"
                                            << "开始运输" << true;
    QTest::newRow("state page start, refused") << stateStart << "refused"
                                               << "开始失败" << false;
    QTest::newRow("state page start, transport") << stateStart << "transport"
                                                 << "服务器错误。。。" << false;
    QTest::newRow("state page arrival, done") << stateArrival << "ok"
                                              << "已运达" << true;
    QTest::newRow("state page arrival, refused") << stateArrival << "refused"
                                                 << "运达失败" << false;
    QTest::newRow("state page arrival, transport") << stateArrival << "transport"
                                                   << "服务器错误。。。" << false;
    QTest::newRow("orders start, done") << orderStart << "ok"
                                        << "开始运输" << true;
    QTest::newRow("orders start, refused") << orderStart << "refused"
                                           << "开始失败" << false;
    // On the orders screen a transport failure is expected to show no toast at all, unlike the
    // state page rows, which show 服务器错误。。。.
    QTest::newRow("orders start, transport") << orderStart << "transport"
                                             << "" << false;
    QTest::newRow("orders arrival, done") << orderArrival << "ok"
                                          << "已运达" << true;
    QTest::newRow("orders arrival, refused") << orderArrival << "refused"
                                             << "运达失败" << false;
    QTest::newRow("orders arrival, transport") << orderArrival << "transport"
                                               << "" << false;
    // A body that isn't JSON is told the same way as a refusal, with the action's own failure
    // toast.
    QTest::newRow("state page start, not JSON") << stateStart << "not JSON"
                                                << "开始失败" << false;
    QTest::newRow("state page arrival, not JSON") << stateArrival << "not JSON"
                                                  << "运达失败" << false;
    QTest::newRow("orders start, not JSON") << orderStart << "not JSON"
                                            << "开始失败" << false;
    QTest::newRow("orders arrival, not JSON") << orderArrival << "not JSON"
                                              << "运达失败" << false;
}

void TestWaybillActions::outcomes()
{
    QFETCH(Trigger, trigger);
    QFETCH(QString, reply);
    QFETCH(QString, toast);
    QFETCH(bool, reloads);
    open(trigger);
    // A success reloads the list the tap came from: kOrders for the orders screen, kList for the
    // state page.
    const QString listAction = trigger.screen == Screen::Orders ? kOrders : kList;
    // Only the action's reply is scripted; the reload is answered with the server's seeded data.
    if (reply == "ok")
        m_server.scriptReply(trigger.action, ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", "ok"}}));
    else if (reply == "refused")
        m_server.scriptReply(trigger.action,
                             ScriptedReply::envelope(QVariantMap{{"code", 2}, {"result", "运单已开始运输"}}));
    else if (reply == "not JSON")
        m_server.scriptReply(trigger.action, ScriptedReply::raw("<html><body>502 Bad Gateway</body></html>"));
    else
        m_server.scriptReply(trigger.action, ScriptedReply::status(500));
    m_server.clearJournal();
    tapStart();
    m_doubles.service->deliverFix(31.234567, 121.456789);
    QVERIFY(harness::waitForRequests(m_server, trigger.action, 1));
    QVERIFY(harness::waitUntilQuiet());
    // Waiting for the list before reading toasts lets a reload finish, so a late toast cannot slip
    // past the comparison.
    QVERIFY(waitForList(table()));
    QCOMPARE(harness::toasts(), toast.isEmpty() ? QStringList() : QStringList{toast});
    // Only successes reload, exactly once and from page "1"; every failure leaves the list alone.
    QCOMPARE(harness::requestsOf(m_server, listAction).size(), reloads ? 1 : 0);
    if (reloads)
        QCOMPARE(lastFields(m_server, listAction).value("page").toString(), QStringLiteral("1"));
    // No outcome may leave an alert up or the table still showing its loading state.
    QVERIFY(harness::visibleAlert() == nullptr);
    QVERIFY(!isLoading(table()));
}

// Cancel asks no position and no question, even with location services off.
void TestWaybillActions::cancelSendsAtOnceWithoutPosition()
{
    // The Trigger carries kCancel, though open() reads only its screen and title.
    const QVariantMap row = open({Screen::StatePage, "待运输", kCancel});
    // Location services are switched off to show that cancel is not gated by position at all.
    m_doubles.manager->setServicesEnabled(false);
    m_server.clearJournal();
    auto *cell = static_cast<DaiyunshuTableViewCell *>(table()->cellForRowAtIndexPath({0, 0}));
    QVERIFY(harness::tap(cell->AllCancleButton));
    QVERIFY(harness::waitForRequests(m_server, kCancel, 1));
    QCOMPARE(lastFields(m_server, kCancel), driverBody({{"ts_no", row.value("ts_no")}, {"do_type", "delete"}}));
    QVERIFY(harness::waitForRequests(m_server, kList, 1));
    QVERIFY(waitForList(table()));
    QCOMPARE(harness::toasts(), QStringList{"已取消"});
    // The location service is never started for a cancel.
    QCOMPARE(m_doubles.service->startCount(), 0);
    QVERIFY(harness::visibleAlert() == nullptr);
    // The cancelled waybill has left the list.
    for (const DaiyunshuModel &waybill : currentPage(*m_tab)->dataArray())
        QVERIFY(waybill.ts_no != row.value("ts_no").toString());
    // A second cancel of the same waybill is refused by the service.
    m_server.scriptReply(kCancel, ScriptedReply::envelope(QVariantMap{{"code", 0}, {"result", "运单不存在"}}));
    // Clearing the history makes the comparison below see only the second cancel's toast.
    kit::Toast::clearHistory();
    QVERIFY(
        harness::tap(static_cast<DaiyunshuTableViewCell *>(table()->cellForRowAtIndexPath({0, 0}))->AllCancleButton));
    QVERIFY(harness::waitFor([] { return !harness::toasts().isEmpty(); }));
    QCOMPARE(harness::toasts(), QStringList{"取消失败"});
}

// An order record without pre_orderno sends the one-order body without that key, and the screen goes on.
void TestWaybillActions::orderWithoutPreOrderNo()
{
    // The orders reply holds one order with only order_no "DD9", so the record has no pre_orderno.
    m_server.scriptReply(
        kOrders, ScriptedReply::envelope(QVariantMap{
                     {"code", 1}, {"result", QVariantMap{{"order", QVariantList{QVariantMap{{"order_no", "DD9"}}}}}}}));
    m_tab = showWaybillTab(m_fixture);
    waitForList(currentPage(*m_tab)->tableview());
    // Opened by hand instead of through open(), so the screen uses ts_no "TS9" and the one-order
    // list scripted above.
    m_orders = std::make_shared<OrderBillsViewController>();
    m_orders->setTitleStr(QStringLiteral("待运输"));
    m_orders->setTs_no(QStringLiteral("TS9"));
    m_tab->navigationController()->pushViewController(m_orders, false);
    QVERIFY(harness::waitFor([&] { return m_orders->dataArray().size() == 1; }));
    QVERIFY(waitForList(m_orders->tableview()));
    m_server.scriptReply(kStart, ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", "ok"}}));
    tapStart();
    m_doubles.service->deliverFix(31.234567, 121.456789);
    QVERIFY(harness::waitForRequests(m_server, kStart, 1));
    // The body carries ts_no, order_no and the position, and no pre_orderno key.
    QCOMPARE(lastFields(m_server, kStart),
             driverBody({{"ts_no", "TS9"}, {"order_no", "DD9"}, {"logintude", "121.46"}, {"latitude", "31.23"}}));
    // The success toast shows the screen carried on after sending the shorter body.
    QVERIFY(harness::waitFor([] { return harness::toasts() == QStringList{"开始运输"}; }));
}

void TestWaybillActions::fixAfterTheScreenIsGoneSendsNothing()
{
    // Only the orders screen is checked; the tap starts the service before both screens are
    // released and the root cleared.
    open({Screen::Orders, "待运输", kStart});
    tapStart();
    QCOMPARE(m_doubles.service->startCount(), 1);
    m_orders.reset();
    m_tab.reset();
    m_fixture.setRoot(nullptr);
    harness::settleScreens();
    m_server.clearJournal();
    m_doubles.service->deliverFix(31.234567, 121.456789);
    // An empty geocode answer after the screens are gone must not store a city, and the reading
    // must not send anything.
    m_doubles.geocoder->answer({});
    QVERIFY(harness::waitUntilQuiet());
    QVERIFY(m_server.journal().isEmpty());
    QVERIFY(!kit::UserDefaults::standard().hasKey(LoginState::kCity));
}

void TestWaybillActions::oneRequestAtATime_data()
{
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<QString>("toast");
    QTest::newRow("state page start") << Trigger{Screen::StatePage, "待运输", kStart} << "开始运输";
    QTest::newRow("state page arrival") << Trigger{Screen::StatePage, "跟踪中", kArrival} << "已运达";
    // Cancel appears only as a state page row, the one place it is tapped here.
    QTest::newRow("state page cancel") << Trigger{Screen::StatePage, "待运输", kCancel} << "已取消";
    QTest::newRow("orders start") << Trigger{Screen::Orders, "待运输", kStart} << "开始运输";
    QTest::newRow("orders arrival") << Trigger{Screen::Orders, "跟踪中", kArrival} << "已运达";
}

// While a request is on its way its button takes no tap, and neither the same nor another row's button
// sends a second one; the reply gives the button back.
void TestWaybillActions::oneRequestAtATime()
{
    QFETCH(Trigger, trigger);
    QFETCH(QString, toast);
    open(trigger);
    // The 300 ms delay keeps the request in flight while the repeated taps below happen.
    m_server.scriptReply(trigger.action,
                         ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", "ok"}}).delayed(300));
    m_server.clearJournal();
    // Returns the orders screen's start button, or on a state page the cancel or start button as
    // the trigger's action needs.
    const auto buttonOf = [this, &trigger](int row) -> QPushButton * {
        kit::TableViewCell *cell = table()->cellForRowAtIndexPath({0, row});
        if (m_orders)
            return static_cast<DaiyunshuSubTableViewCell *>(cell)->StartTransportBtn;
        auto *waybill = static_cast<DaiyunshuTableViewCell *>(cell);
        return trigger.action == kCancel ? waybill->AllCancleButton : waybill->AllStartBtn;
    };
    // A QPointer because the reload after the reply may rebuild the cell; the enabled check at the
    // end runs only if the button survived.
    QPointer<QPushButton> tapped = buttonOf(0);
    QVERIFY(harness::tap(tapped));
    // A reading follows every tap; a cancel takes no position, so for it the readings change
    // nothing.
    m_doubles.service->deliverFix(31.234567, 121.456789);
    QVERIFY(harness::waitForRequests(m_server, trigger.action, 1));
    QVERIFY(!tapped->isEnabled());
    // Clicked directly on the disabled button; a disabled QPushButton emits no clicked signal, so
    // nothing may be sent.
    tapped->click();
    m_doubles.service->deliverFix(31.234567, 121.456789);
    // The other row's button is tried only when the table has a second row, and it must not send a
    // second request either.
    if (table()->numberOfRowsInSection(0) > 1) {
        buttonOf(1)->click();
        m_doubles.service->deliverFix(31.234567, 121.456789);
    }
    QVERIFY(harness::waitFor([&] { return harness::toasts().contains(toast); }));
    QVERIFY(harness::waitFor(harness::noRequestPending));
    QVERIFY(waitForList(table()));
    // Exactly one request and one toast, whatever the repeated taps did.
    QCOMPARE(harness::requestsOf(m_server, trigger.action).size(), 1);
    QCOMPARE(harness::toasts(), QStringList{toast});
    if (tapped)
        QVERIFY(tapped->isEnabled());
}

// The orders list's refusal alert belongs to it: once the user went back, it shows over nothing.
void TestWaybillActions::closedOrdersShowNoRefusal()
{
    m_tab = showWaybillTab(m_fixture);
    QVERIFY(waitForList(currentPage(*m_tab)->tableview()));
    // A code 0 reply delayed 300 ms, so the refusal arrives only after the screen has been popped.
    m_server.scriptReply(kOrders,
                         ScriptedReply::envelope(QVariantMap{{"code", 0}, {"result", "操作失败"}}).delayed(300));
    m_orders = std::make_shared<OrderBillsViewController>();
    m_orders->setTitleStr(QStringLiteral("待运输"));
    m_orders->setTs_no(currentPage(*m_tab)->dataArray().first().ts_no);
    kit::NavigationController *navigation = m_tab->navigationController();
    navigation->pushViewController(m_orders, false);
    // Goes back only once the orders request has left, so its reply is really still pending.
    QVERIFY(harness::waitForRequests(m_server, kOrders, 1));
    navigation->popViewControllerAnimated(false);
    QVERIFY(harness::waitUntilQuiet());
    QVERIFY(harness::visibleAlert() == nullptr);
    // The tab is on top again, with no refusal alert shown over it.
    QCOMPARE(navigation->topViewController(), m_tab.get());
}

// The moc include after this is needed because a Q_OBJECT class is declared in this .cpp file.
LUMETRA_TEST_MAIN(TestWaybillActions)
#include "tst_waybillactions.moc"
