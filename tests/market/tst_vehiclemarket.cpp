// The vehicle market against the stand-in: the page requests (without, then with a six-decimal position, no
// address and no city), paging by carbill_no and the footer rule, replies that are no page, sort and distance,
// the filter panel's keys set aside on opening, handed back on confirm and given back on leaving with the status bar
// flipping, the plate a guest sees, calls without a login, and a row opening the detail with its distance.
#include "MarketListTesting.h"
#include "app/AppScenes.h"
#include "common/LoginState.h"
#include "harness/Harness.h"
#include "harness/Login.h"
#include "harness/PositionDoubles.h"
#include "harness/ScreenFixture.h"
#include "harness/TestMain.h"
#include "kit/controllers/AlertController.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/Storyboard.h"
#include "kit/controllers/Toast.h"
#include "kit/core/NotificationCenter.h"
#include "kit/core/UserDefaults.h"
#include "kit/views/Label.h"
#include "kit/views/RefreshFooter.h"
#include "kit/views/RefreshHeader.h"
#include "kit/views/Screen.h"
#include "kit/views/TableView.h"
#include "market/CheyuanDetailViewController.h"
#include "market/CheyuanShaixuanTableViewCell4.h"
#include "market/CheyuanTableViewCell.h"
#include "market/CheyuanViewController.h"
#include "market/MarketConditionBar.h"
#include "market/PickerNotifications.h"
#include "market/ShaixuanView.h"
#include "market/SortForDistance.h"
#include "market/SortListView.h"

#include <QLabel>
#include <QPushButton>

using standin::ScriptedReply;

namespace {

const QString kList = QStringLiteral("app_carbill/io_carbill_list");
const QString kDetail = QStringLiteral("app_carbill/io_carbill_detail");

// Builds one reply row numbered n, with carbill_no "CY" followed by n, so row 10 gives "CY10", the
// cursor a next-page request carries. Every other field is fixed: distance 12.34 is what the
// detail shows in rowOpensTheDetail, and tel can be replaced by a slash-joined pair to reach the
// two-number call sheet.
QVariantMap vehicleRow(int n, const QString &tel = QStringLiteral("13812345678"))
{
    return {{"carbill_no", QStringLiteral("CY%1").arg(n)},
            {"car_driver", "王建国"},
            {"car_no", "浙A12345"},
            {"car_tel", tel},
            {"car_type", "厢式车"},
            {"car_length", "4.2"},
            {"distance", "12.34"},
            {"car_city", "杭州市西湖区"},
            {"cert", QVariantList{"1"}},
            {"common_city", QVariantList{"杭州市", "上海市"}}};
}

// Scripted reply of count rows numbered from first, so pageOf(11, 4) gives CY11 to CY14, following
// a first page of ten. The lambda captures tel by reference, so it may only be called while pageOf
// is running.
ScriptedReply pageOf(int first, int count, const QString &tel = QStringLiteral("13812345678"))
{
    return markettest::pageOfRows(first, count, [&tel](int n) { return vehicleRow(n, tel); });
}

// The fields are compared as a whole map, so an extra or missing key in the request fails the
// comparison.
QVariantMap lastListRequest(const standin::Server &server) { return harness::lastFields(server, kList); }

// The offer numbers in list order, compared against the reply rows' carbill_no to show that the
// list keeps the server's order.
QStringList offerNumbersOf(const QList<CheyuanModel> &rows)
{
    QStringList numbers;
    for (const CheyuanModel &row : rows)
        numbers << row.carbill_no;
    return numbers;
}

} // namespace

// Before each slot, init installs the position doubles and logs in the driver created once in
// initTestCase. After each slot, cleanup drops the list and its navigation, so every test opens a
// fresh screen.
class TestVehicleMarket : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void loadsAtOnceThenWithTheFix();
    void footerAndPaging_data();
    void footerAndPaging();
    void repliesThatAreNoPage();
    void sortReloadsAtOnce();
    void distanceReloadsWithTheNextFix();
    void filterKeysRemovedOnOpenAndHandedBackOnConfirm();
    void plateAsTheLoginStateReads_data();
    void plateAsTheLoginStateReads();
    void callsWithoutLogin_data();
    void callsWithoutLogin();
    void rowOpensTheDetail();

private:
    // The list is pushed into a new navigation controller and kept alive by m_list until cleanup;
    // the raw pointer returned is valid only until then.
    CheyuanViewController *open();
    bool waitForList() { return harness::waitForList(table()); }
    kit::TableView *table() const { return m_list->tableview(); }
    CheyuanTableViewCell *cell(int row) const
    {
        // The static_cast assumes every row in section 0 is a CheyuanTableViewCell, and the row
        // must already be loaded.
        return static_cast<CheyuanTableViewCell *>(table()->cellForRowAtIndexPath({0, row}));
    }

    harness::ScreenFixture m_fixture;
    // This must stay declared after m_fixture: members are initialised in declaration order, so
    // the reference binds to an already built server.
    standin::Server &m_server = m_fixture.server;
    // Position service, geocoder and dialer doubles; they are reinstalled in init for each test,
    // so fixes and dialled numbers do not carry over between tests.
    harness::PositionDoubles m_doubles;
    std::shared_ptr<kit::NavigationController> m_navigation;
    std::shared_ptr<CheyuanViewController> m_list;
    // User number returned by createUser; every list request is expected to send it as "account".
    QString m_driver;
};

void TestVehicleMarket::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    m_fixture.start({});
    registerAppScenes();
    // Demo data answers the list requests a test does not script. The tests that check ordering,
    // distance and filtering read these rows.
    m_server.seedDemo();
    m_driver = m_server.createUser({{"user_logid", "13700000061"}, {"user_type", "1"}}, "driver-pass");
}

void TestVehicleMarket::cleanupTestCase() { m_fixture.stop(); }

void TestVehicleMarket::init()
{
    // The doubles go in before login and beginTest, so the list opened in the test finds them when
    // it starts locating.
    m_doubles.install();
    harness::logIn({.userNo = m_driver, .account = QStringLiteral("13700000061")});
    m_fixture.beginTest();
}

void TestVehicleMarket::cleanup()
{
    m_fixture.finishTest();
    // The list and its navigation are released before the root is cleared and screens settle, so
    // no screen from one test is still alive in the next.
    m_list.reset();
    m_navigation.reset();
    m_fixture.setRoot(nullptr);
    harness::settleScreens();
}

CheyuanViewController *TestVehicleMarket::open()
{
    m_list = markettest::pushList<CheyuanViewController>(m_fixture, m_navigation, "CheyuanViewController", kList);
    return m_list.get();
}

void TestVehicleMarket::loadsAtOnceThenWithTheFix()
{
    // The stored city is preset here so the test can show that the fix leaves it untouched.
    kit::UserDefaults::standard().setObject(QStringLiteral("上海市"), LoginState::kCity);
    open();
    // The first request goes out before any fix, so it carries only the account and page 1.
    QCOMPARE(lastListRequest(m_server), (QVariantMap{{"account", m_driver}, {"page", "1"}}));
    QCOMPARE(m_doubles.service->startCount(), 1);
    // The fix has seven decimals. The request sends six, so 30.2741234 becomes "30.274123" and
    // 120.1551234 becomes "120.155123". The stored defaults keep two, so they read "30.27" and
    // "120.16", with the longitude rounded up.
    m_doubles.service->deliverFix(30.2741234, 120.1551234);
    QVERIFY(harness::waitForRequests(m_server, kList, 2));
    QCOMPARE(
        lastListRequest(m_server),
        (QVariantMap{{"account", m_driver}, {"page", "1"}, {"latitude", "30.274123"}, {"logintude", "120.155123"}}));
    // Locating stops after the first fix, so a later fix does not trigger another load by itself.
    QVERIFY(!m_doubles.service->isRunning());
    QCOMPARE(kit::UserDefaults::standard().stringForKey(LoginState::kLatitude), QStringLiteral("30.27"));
    QCOMPARE(kit::UserDefaults::standard().stringForKey(LoginState::kLongitude), QStringLiteral("120.16"));
    // No address: nothing is geocoded and the stored city stays.
    QVERIFY(m_doubles.geocoder->requests().isEmpty());
    QCOMPARE(kit::UserDefaults::standard().stringForKey(LoginState::kCity), QStringLiteral("上海市"));
    QVERIFY(waitForList());
    QCOMPARE(m_list->dataArray().size(), 10);
    // The demo vehicles nearest the position come first, a row reads as its offer.
    const CheyuanModel &first = m_list->dataArray().first();
    QCOMPARE(cell(0)->Name->text(), first.car_driver);
    QCOMPARE(cell(0)->chepaiNumber->text(), first.car_no);
    QCOMPARE(cell(0)->distance->text(), CheyuanTableViewCell::distanceText(first.distance));
    // This holds because the rows come nearest first; it compares only the ends of the first page
    // of ten.
    QVERIFY(first.distance <= m_list->dataArray().last().distance);
    // A full page of ten leaves the footer visible, so more can be loaded.
    QVERIFY(!table()->refreshFooter()->isHidden());
    // Row height scales 204 points of a 736-point-high screen to the current screen height.
    QCOMPARE(table()->rectForRowAtIndexPath({0, 0}).height(), kit::Screen::height() * 204.0 / 736);
    harness::saveScreenshot("vehiclemarket", "list");
}

void TestVehicleMarket::footerAndPaging_data()
{
    harness::addFooterRuleRows();
    // Added to the shared footer rows: a page of ten shows the footer, and a following page of
    // four hides it.
    QTest::newRow("10 then 4") << 10 << true << 4 << false;
}

void TestVehicleMarket::footerAndPaging()
{
    QFETCH(int, firstPage);
    QFETCH(bool, shownAfterFirst);
    QFETCH(int, nextPage);
    QFETCH(bool, shownAfterNext);
    m_server.scriptReply(kList, pageOf(1, firstPage));
    open();
    QVERIFY(waitForList());
    QCOMPARE(!table()->refreshFooter()->isHidden(), shownAfterFirst);
    // A negative nextPage in a data row means that only the first page is checked.
    if (nextPage < 0)
        return;
    m_server.scriptReply(kList, pageOf(11, nextPage));
    table()->refreshFooter()->beginRefreshing();
    QVERIFY(harness::waitForRequests(m_server, kList, 2));
    QVERIFY(waitForList());
    // The next page sends page 2, action "next" and the last row's carbill_no as its cursor.
    // "CY10" is written out here, so any data row that pages further must start with exactly ten
    // rows.
    QCOMPARE(lastListRequest(m_server),
             (QVariantMap{{"account", m_driver}, {"page", "2"}, {"action", "next"}, {"carbill_no", "CY10"}}));
    // The second page is appended, so the sizes add up, for example 10 + 4 = 14.
    QCOMPARE(m_list->dataArray().size(), firstPage + nextPage);
    QCOMPARE(!table()->refreshFooter()->isHidden(), shownAfterNext);
    // A refresh asks for page 1 again, without the cursor.
    table()->refreshHeader()->beginRefreshing();
    QVERIFY(harness::waitForRequests(m_server, kList, 3));
    QCOMPARE(lastListRequest(m_server), (QVariantMap{{"account", m_driver}, {"page", "1"}}));
    QVERIFY(waitForList());
}

// A message text adds nothing and shows nothing; a transport failure says so for 0.3 s.
void TestVehicleMarket::repliesThatAreNoPage()
{
    // The three replies are used one per request, in order: ten rows for the opening load, the
    // message envelope for the footer load, and status 500 for the header refresh.
    m_server.scriptReply(kList, pageOf(1, 10));
    m_server.scriptReply(kList, ScriptedReply::envelope(QVariantMap{{"code", 0}, {"result", "暂无更多车源"}}));
    m_server.scriptReply(kList, ScriptedReply::status(500));
    open();
    QVERIFY(waitForList());
    table()->refreshFooter()->beginRefreshing();
    QVERIFY(harness::waitForRequests(m_server, kList, 2));
    QVERIFY(waitForList());
    // The message reply adds no rows and raises neither an alert nor a toast, so the ten rows
    // stay.
    QCOMPARE(m_list->dataArray().size(), 10);
    QVERIFY(!harness::visibleAlert());
    QVERIFY(kit::Toast::history().isEmpty());
    table()->refreshHeader()->beginRefreshing();
    QVERIFY(harness::waitForRequests(m_server, kList, 3));
    QVERIFY(waitForList());
    QCOMPARE(kit::Toast::history(), QStringList{"服务器错误。。。"});
}

void TestVehicleMarket::sortReloadsAtOnce()
{
    // A sort choice reloads at once, without waiting for a position fix.
    open();
    QVERIFY(waitForList());
    MarketConditionBar *bar = m_list->conditionBar;
    QVERIFY(harness::tapName("sortBtn"));
    QVERIFY(harness::tapRowShowing(bar->sortlistView->tableview, QStringLiteral("好评优先")));
    QVERIFY(harness::waitForRequests(m_server, kList, 2));
    QCOMPARE(lastListRequest(m_server),
             (QVariantMap{{"account", m_driver}, {"page", "1"}, {"sort_field", "comment_score"}}));
    QCOMPARE(bar->sortBtn->text(), QStringLiteral("好评优先"));
    QVERIFY(waitForList());
    const QVariantList sent = markettest::replyRowsOf(m_server, kList, lastListRequest(m_server));
    QCOMPARE(offerNumbersOf(m_list->dataArray()), markettest::textsOf(sent, "carbill_no"));
    // The server replied in descending comment_score, and the list shows those rows in the same
    // order.
    for (int i = 1; i < sent.size(); ++i)
        QVERIFY(sent[i - 1].toMap().value("comment_score").toDouble()
                >= sent[i].toMap().value("comment_score").toDouble());
}

void TestVehicleMarket::distanceReloadsWithTheNextFix()
{
    open();
    QVERIFY(waitForList());
    MarketConditionBar *bar = m_list->conditionBar;
    QVERIFY(harness::tapName("zoneBtn"));
    QVERIFY(harness::tapRowShowing(bar->disdanceView->tableview, QStringLiteral("3km")));
    // Whatever the choice sent has reached the stand-in by now: the choice waits for the next fix instead.
    QVERIFY(harness::waitFor(harness::noRequestPending));
    QCOMPARE(harness::requestsOf(m_server, kList).size(), 1);
    m_doubles.service->deliverFix(30.27, 120.15);
    QVERIFY(harness::waitForRequests(m_server, kList, 2));
    // The "3km" choice is sent as "3" together with the next fix, padded to six decimals: 30.27
    // becomes "30.270000".
    QCOMPARE(lastListRequest(m_server), (QVariantMap{{"account", m_driver},
                                                     {"page", "1"},
                                                     {"distance", "3"},
                                                     {"latitude", "30.270000"},
                                                     {"logintude", "120.150000"}}));
    QVERIFY(waitForList());
    QVERIFY(!m_list->dataArray().isEmpty());
    for (const CheyuanModel &row : m_list->dataArray())
        QVERIFY(row.distance <= 3.0f);
}

void TestVehicleMarket::filterKeysRemovedOnOpenAndHandedBackOnConfirm()
{
    open();
    QVERIFY(waitForList());
    // The list uses light status bar content. While the filter panel is open it switches to
    // Default, and it returns to light when the panel is left.
    QCOMPARE(m_list->preferredStatusBarStyle(), kit::ViewController::StatusBarStyle::LightContent);
    QVERIFY(harness::tapName("shaixuanBtn"));
    ShaixuanView *panel = m_list->shaixuanView;
    QVERIFY(panel->isOpen());
    QCOMPARE(m_list->preferredStatusBarStyle(), kit::ViewController::StatusBarStyle::Default);
    // Posting the end-address notification sets receiver_city to this province, the same as a pick
    // from the address picker.
    kit::NotificationCenter::defaultCenter().postNotificationName(picker::kSelectedEndAddress,
                                                                  {{picker::kSelectedStringKey, "浙江省"}});
    // Clicking the header of section 2 opens the qualifications cell, which is then fetched at
    // section 2, row 0.
    QTest::mouseClick(panel->tableview->headerViewForSection(2), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *qualifications
        = static_cast<CheyuanShaixuanTableViewCell4 *>(panel->tableview->cellForRowAtIndexPath({2, 0}));
    // The third button is clicked before the first, and the request lists cert in that click
    // order, "3" then "1".
    qualifications->thirdBtn->click();
    qualifications->firstBtn->click();
    harness::saveScreenshot("vehiclemarket", "filter");
    QVERIFY(harness::tapName("confirmButton"));
    QVERIFY(harness::waitForRequests(m_server, kList, 2));
    QCOMPARE(lastListRequest(m_server),
             (QVariantMap{
                 {"account", m_driver}, {"page", "1"}, {"receiver_city", "浙江省"}, {"cert", QVariantList{"3", "1"}}}));
    QVERIFY(waitForList());
    const QVariantList sent = markettest::replyRowsOf(m_server, kList, lastListRequest(m_server));
    QCOMPARE(offerNumbersOf(m_list->dataArray()), markettest::textsOf(sent, "carbill_no"));
    for (const QVariant &row : sent) {
        const QVariantList cert = row.toMap().value("cert").toList();
        // Every replied row holds both qualifications, so the list rows all carry the badge.
        QVERIFY(cert.contains("1") && cert.contains("3"));
    }
    // A row shows the badge of a driver with qualifications.
    for (const CheyuanModel &row : m_list->dataArray())
        QVERIFY(row.hasCert);
    // Opened again: the keys are set aside while it is open; left with its back button, the list gets them back,
    // so the next load is filtered as the panel still shows.
    QVERIFY(harness::tapName("shaixuanBtn"));
    // While the panel is open, the list's own filter is empty, so a load started meanwhile would
    // not be filtered.
    QCOMPARE(m_list->selectedParams().filter, api::app_carbill::VehicleFilter{});
    QCOMPARE(m_list->preferredStatusBarStyle(), kit::ViewController::StatusBarStyle::LightContent);
    QVERIFY(harness::tapName("BackButton"));
    QCOMPARE(m_list->preferredStatusBarStyle(), kit::ViewController::StatusBarStyle::LightContent);
    table()->refreshHeader()->beginRefreshing();
    QVERIFY(harness::waitForRequests(m_server, kList, 3));
    // After leaving with the back button, the refresh carries the same city and qualifications
    // again, and the panel still shows the city.
    QCOMPARE(lastListRequest(m_server),
             (QVariantMap{
                 {"account", m_driver}, {"page", "1"}, {"receiver_city", "浙江省"}, {"cert", QVariantList{"3", "1"}}}));
    QCOMPARE(panel->shaixuanInfo().receiver_city, QStringLiteral("浙江省"));
    QVERIFY(waitForList());
}

void TestVehicleMarket::plateAsTheLoginStateReads_data()
{
    QTest::addColumn<QVariant>("logined");
    QTest::addColumn<QString>("plate");
    // A missing key and 0 both count as a guest and get the masked plate; only 1 shows the full
    // plate.
    QTest::newRow("never logged in") << QVariant() << "浙A***45";
    QTest::newRow("logged out") << QVariant(0) << "浙A***45";
    QTest::newRow("logged in") << QVariant(1) << "浙A12345";
}

void TestVehicleMarket::plateAsTheLoginStateReads()
{
    QFETCH(QVariant, logined);
    QFETCH(QString, plate);
    // An invalid QVariant stands for never having logged in, so the key is removed rather than
    // set.
    if (logined.isValid())
        kit::UserDefaults::standard().setObject(logined, LoginState::kLogined);
    else
        kit::UserDefaults::standard().removeObjectForKey(LoginState::kLogined);
    m_server.scriptReply(kList, pageOf(1, 3));
    open();
    QVERIFY(waitForList());
    QCOMPARE(cell(0)->chepaiNumber->text(), plate);
}

void TestVehicleMarket::callsWithoutLogin_data()
{
    QTest::addColumn<QString>("tel");
    QTest::addColumn<QStringList>("sheet");
    // A single number is dialled directly with no sheet. Two numbers joined by a slash bring up a
    // sheet with one action per number plus cancel.
    QTest::newRow("one number: dialled at once") << "13812345678" << QStringList();
    QTest::newRow("two numbers: a sheet")
        << "13812345678/13998765432" << QStringList{"电话1:13812345678", "电话2:13998765432", "取消"};
}

void TestVehicleMarket::callsWithoutLogin()
{
    QFETCH(QString, tel);
    QFETCH(QStringList, sheet);
    // Calling is tested while logged out, so the call button does not depend on a login.
    harness::logOut();
    m_server.scriptReply(kList, pageOf(1, 2, tel));
    open();
    QVERIFY(waitForList());
    QVERIFY(harness::tap(cell(0)->findChild<QPushButton *>("callButton")));
    if (sheet.isEmpty()) {
        QCOMPARE(m_doubles.dialer->dialledNumbers(), QStringList{tel});
        return;
    }
    kit::AlertController *shown = harness::waitForAlert();
    QVERIFY(shown);
    QCOMPARE(harness::actionTitles(shown), sheet);
    // Tapping the first action dials only the first of the two numbers.
    shown->tapActionWithTitle(sheet.first());
    QCOMPARE(m_doubles.dialer->dialledNumbers(), QStringList{"13812345678"});
}

void TestVehicleMarket::rowOpensTheDetail()
{
    m_server.scriptReply(kList, pageOf(1, 3));
    open();
    QVERIFY(waitForList());
    // A click inside the address label, at (2, 2), opens the detail just as tapping the row does.
    QTest::mouseClick(cell(1)->address, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(harness::waitFor([this] { return m_navigation->topViewController() != m_list.get(); }));
    auto *detail = dynamic_cast<CheyuanDetailViewController *>(m_navigation->topViewController());
    QVERIFY(detail);
    QCOMPARE(detail->carbill_no(), QStringLiteral("CY2"));
    // The row's distance of 12.34 is handed over as text with one decimal.
    QCOMPARE(detail->distance(), QStringLiteral("距离12.3公里"));
    QVERIFY(m_list->hidesBottomBarWhenPushed());
    QVERIFY(harness::waitForRequests(m_server, kDetail, 1));
    // Row index 1 is the second row, numbered from 1, so the detail asks for CY2 and sends only
    // that key.
    QCOMPARE(harness::requestsOf(m_server, kDetail).first().fields, (QVariantMap{{"carbill_no", "CY2"}}));
    // The screenshot waits until pending requests finish so that the detail is filled in; the
    // wait's result is not checked.
    harness::waitFor(harness::noRequestPending);
    harness::saveScreenshot("vehiclemarket", "detail");
}

LUMETRA_TEST_MAIN(TestVehicleMarket)
#include "tst_vehiclemarket.moc"
