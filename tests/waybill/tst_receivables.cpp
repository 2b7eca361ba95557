// The receivables: the personal tab's row 我的应收, the clients who owe the driver and the bills of one client
// (what they ask for, the rows they show, the footer rule, the reply shapes, a page lost in transport), the
// confirmation dialog and what it sends, and the completed detail a bill opens.
#include "WaybillTesting.h"
#include "app/AppScenes.h"
#include "common/CustomLabel.h"
#include "common/KeyValueCoding.h"
#include "common/WrongSecretView.h"
#include "harness/PagedListFixture.h"
#include "harness/TestMain.h"
#include "kit/controllers/AlertController.h"
#include "kit/controllers/Window.h"
#include "kit/views/ImageView.h"
#include "kit/views/Screen.h"
#include "me/ThirdViewController.h"
#include "waybill/MyClentTableViewCell.h"
#include "waybill/MyClientViewController.h"
#include "waybill/MyReceivableTableViewCell.h"
#include "waybill/MyReceivableViewController.h"
#include "waybill/YiwanchengDetailViewController.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace waybilltest;
using standin::ScriptedReply;

namespace {

// Action path of the clients list. Scripted replies, request counts and page checks are all keyed
// by these action strings, so each list is told apart only by its path.
const QString kClients = QStringLiteral("app_bill/get_order_ts_pay_list");
// Action path of one client's bills. The bills screen sends the client's name along with the page
// number, as billsOfAClient checks.
const QString kBills = QStringLiteral("app_bill/get_user_order_ts_pay_list");
const QString kConfirm = QStringLiteral("app_bill/conform_get_pay");
// Every billRow and clientItem(1) carry this name, so it is both the title expected on the bills
// screen and the custom_name filter expected in the bills request.
const QString kClient = QStringLiteral("杭州恒远物流有限公司");

// One client as the clients list receives it. Number 1 gets kClient and any other n gets "客户n", so
// pageOf(false, 2, 1) yields a single 客户2. The fixed fee and num make the cell read "¥ 1200.00"
// and "3笔订单".
QVariantMap clientItem(int n)
{
    return {{"cust_id", QString::number(n)},
            {"custom_name", n == 1 ? kClient : QStringLiteral("客户%1").arg(n)},
            {"fee", "1200.00"},
            {"num", "3"}};
}

// One bill with fixed fields apart from order_no, which is "DD" plus n, so pageOf(true, 7, 2)
// yields DD7 and DD8. unit defaults to 吨; billsOfAClient passes a null or empty value to see the
// fallback.
QVariantMap billRow(int n, const QVariant &unit = QStringLiteral("吨"))
{
    return {{"custom_address", "浙江省杭州市西湖区文三路1号"},
            {"custom_name", kClient},
            {"distance", "168公里"},
            {"goods_count", "3"},
            {"goods_name", "电子元件"},
            {"goods_unitno", unit},
            {"goods_volume", "7.80"},
            {"goods_weight", "12.50"},
            {"order_no", QStringLiteral("DD%1").arg(n)},
            {"receiver_address", "江苏省南京市玄武区中山路2号"},
            {"time_diff", "24小时0分"},
            {"banlance_fee01", "1200.00"},
            {"created_at", "2026-12-10 08:30:00"},
            {"assign_date", "2026-12-10 09:00:00"}};
}

// A page of `count` rows numbered from `first`, under `list` of an object result.
QVariantMap pageOf(bool bills, int first, int count)
{
    // The row count is exactly `count`. For example, first 11 and count 3 give rows 11, 12 and 13,
    // and count 0 gives an empty list, which footerRule uses as "10 then none".
    QVariantList rows;
    for (int n = first; n < first + count; ++n)
        rows << (bills ? billRow(n) : clientItem(n));
    // Code 1 and an object result holding `list`; ScriptedReply::envelope serves this map as the
    // reply body.
    return {{"code", 1}, {"result", QVariantMap{{"list", rows}}}};
}

QString textOf(QWidget *cell, const char *name)
{
    auto *label = cell->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<none>");
}

} // namespace

// Qt Test runs the private slots in declaration order, calling init and cleanup around each test
// and initTestCase and cleanupTestCase once. Each *_data slot supplies the rows its namesake runs
// over.
class TestReceivables : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void personalTabOpensReceivables();
    void clientRow();
    void footerRule_data();
    void footerRule();
    void replyShapesOfALaterPage_data();
    void replyShapesOfALaterPage();
    void pageLostInTransportIsAskedAgain_data();
    void pageLostInTransportIsAskedAgain();
    void billsOfAClient_data();
    void billsOfAClient();
    void confirmDialog_data();
    void confirmDialog();
    void confirmDialogFitsASmallPhone();
    void confirmedBillLeavesAtThePullDown();
    void confirmationsOneAtATime();
    void billOpensCompletedDetail();
    void noUserNoSendsNothing();

private:
    // The personal tab on screen, its row 我的应收 tapped.
    MyReceivableViewController *openReceivables();
    // The receivables with `clients` as their first page, the first client tapped.
    MyClientViewController *openBills(const QVariantMap &clients);
    // Opens the list under test ("clients" or "bills") with `firstPage` as its first reply.
    kit::TableView *openList(const QString &list, const QVariantMap &firstPage);
    // Reads the data array of whichever controller is on top of the navigation stack. It assumes
    // the top matches `list`, which holds only while the list under test is still showing.
    int rowsOf(const QString &list) const;

    // Owns the scripted server and the screen root. m_server binds to its member, so m_fixture
    // must stay declared first; members are initialised in declaration order.
    harness::ScreenFixture m_fixture;
    standin::Server &m_server = m_fixture.server;
    // Installed again in init for every test.
    Doubles m_doubles;
    // Shared ownership of the personal tab. It is released in cleanup and cleanupTestCase so no
    // tab carries over between tests.
    std::shared_ptr<ThirdViewController> m_tab;
};

void TestReceivables::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    // The driver's user number is never written to the log.
    m_fixture.start({QStringLiteral("100001")});
    // The demo data answers every action that has no scripted reply. personalTabOpensReceivables
    // relies on its thirteen clients, and confirmedBillLeavesAtThePullDown relies on its bills and
    // on confirmations changing them.
    m_server.seedDemo();
    // The dialog's nib and the images too.
    registerAppScenes();
}

void TestReceivables::cleanupTestCase()
{
    // The tab is released before the fixture stops.
    m_tab.reset();
    m_fixture.stop();
}

void TestReceivables::init()
{
    // Each test starts logged in; noUserNoSendsNothing logs out again on its own.
    m_doubles.install();
    harness::logIn();
    m_fixture.beginTest();
}

void TestReceivables::cleanup()
{
    // The finished test's log must contain no secret, the driver's user number included.
    HARNESS_VERIFY_NO_SECRETS(m_fixture.finishTest());
    m_tab.reset();
    // Clearing the root and letting screens settle means the next test starts with no controller
    // left on screen.
    m_fixture.setRoot(nullptr);
    harness::settleScreens();
}

// Puts the tab inside a navigation controller as the root, taps the row by its text, waits for the
// receivables controller to reach the top, then waits for its first page. It returns null when the
// text is not found or the controller never shows, so callers QVERIFY the result.
MyReceivableViewController *TestReceivables::openReceivables()
{
    m_tab = std::make_shared<ThirdViewController>();
    m_fixture.setRoot(std::make_shared<kit::NavigationController>(m_tab));
    if (!harness::tapText(QStringLiteral("我的应收")))
        return nullptr;
    kit::NavigationController *navigation = m_tab->navigationController();
    // The wait's result is not checked; the cast below decides what is returned.
    harness::waitFor(
        [&] { return qobject_cast<MyReceivableViewController *>(navigation->topViewController()) != nullptr; });
    auto *receivables = qobject_cast<MyReceivableViewController *>(navigation->topViewController());
    // Waits for the first page only when the screen actually opened.
    if (receivables)
        waitForList(receivables->tableview());
    return receivables;
}

// Scripts the clients reply before the screen opens, so `clients` is its first page. It then
// selects row 0 through the controller's own selection method instead of a tap.
MyClientViewController *TestReceivables::openBills(const QVariantMap &clients)
{
    m_server.scriptReply(kClients, ScriptedReply::envelope(clients));
    MyReceivableViewController *receivables = openReceivables();
    // With no client rows there is nothing to select, so it returns null.
    if (!receivables || receivables->dataArray().isEmpty())
        return nullptr;
    receivables->didSelectRowAtIndexPath(receivables->tableview(), {0, 0});
    // The top is read right after selection with no wait, so the push is expected to happen
    // synchronously.
    auto *bills = qobject_cast<MyClientViewController *>(m_tab->navigationController()->topViewController());
    if (bills)
        waitForList(bills->tableview());
    return bills;
}

// For "bills", the bills reply is scripted first and a single-client list is then opened, so the
// tapped client's first page of bills is `firstPage`.
kit::TableView *TestReceivables::openList(const QString &list, const QVariantMap &firstPage)
{
    if (list == "clients") {
        m_server.scriptReply(kClients, ScriptedReply::envelope(firstPage));
        MyReceivableViewController *receivables = openReceivables();
        return receivables ? receivables->tableview() : nullptr;
    }
    m_server.scriptReply(kBills, ScriptedReply::envelope(firstPage));
    MyClientViewController *bills = openBills(pageOf(false, 1, 1));
    return bills ? bills->tableview() : nullptr;
}

int TestReceivables::rowsOf(const QString &list) const
{
    kit::ViewController *top = m_tab->navigationController()->topViewController();
    if (list == "clients")
        return int(qobject_cast<MyReceivableViewController *>(top)->dataArray().size());
    return int(qobject_cast<MyClientViewController *>(top)->dataArray().size());
}

// The tab's row opens 我的应收, which asks for the first page of clients with no page size.
void TestReceivables::personalTabOpensReceivables()
{
    m_tab = std::make_shared<ThirdViewController>();
    m_fixture.setRoot(std::make_shared<kit::NavigationController>(m_tab));
    QVERIFY(harness::findByText(QStringLiteral("我的应收")));
    // The row is 160/2208 of the screen height; a screen 736 high gives 53.33.
    QCOMPARE(m_tab->OtherTabelview->rectForRowAtIndexPath({0, 0}).height(), kit::Screen::height() * 160.0 / 2208.0);
    harness::saveScreenshot("receivables", "personal_tab");
    MyReceivableViewController *receivables = openReceivables();
    QVERIFY(receivables);
    QCOMPARE(receivables->navigationItem()->title(), QStringLiteral("我的应收"));
    // Opening the screen sends exactly one clients request.
    QCOMPARE(harness::requestsOf(m_server, kClients).size(), 1);
    // The body holds the driver's fields and page 1 only, with no page size.
    QCOMPARE(lastFields(m_server, kClients), driverBody({{"page", "1"}}));
    // Thirteen demo clients: a full first page.
    QCOMPARE(receivables->dataArray().size(), 10);
    QVERIFY(!receivables->tableview()->refreshFooter()->isHidden());
    harness::saveScreenshot("receivables", "clients");
}

// Name, "%@笔订单" and "¥ %@" as received, a row of 70/736 of the screen, and one of the five avatars,
// which the cell keeps when it shows another client.
void TestReceivables::clientRow()
{
    MyReceivableViewController *receivables = openReceivables();
    QVERIFY(receivables);
    m_server.scriptReply(kClients, ScriptedReply::envelope(pageOf(false, 1, 1)));
    // A pull-down replaces the rows, so one scripted client leaves exactly one row.
    receivables->tableview()->refreshHeader()->beginRefreshing();
    QVERIFY(waitForList(receivables->tableview()));
    QCOMPARE(receivables->dataArray().size(), 1);
    auto *cell = static_cast<MyReceivableTableViewCell *>(receivables->tableview()->cellForRowAtIndexPath({0, 0}));
    QVERIFY(cell);
    QCOMPARE(cell->titleLabel->text(), kClient);
    QCOMPARE(cell->numberLabel->text(), QStringLiteral("3笔订单"));
    QCOMPARE(cell->priceLabel->text(), QStringLiteral("¥ 1200.00"));
    // 70/736 of the screen height, which is 70 on a screen 736 high.
    QCOMPARE(receivables->tableview()->rectForRowAtIndexPath({0, 0}).height(), kit::Screen::height() * 70.0 / 736.0);
    const QImage avatar = cell->titleImageView->image();
    // Which avatar is chosen is not fixed, so the check passes if the image equals any one of the
    // named avatar images.
    QVERIFY(std::any_of(MyReceivableTableViewCell::avatarNames().cbegin(),
                        MyReceivableTableViewCell::avatarNames().cend(),
                        [&](const QString &name) { return MyReceivableTableViewCell::avatarImage(name) == avatar; }));
    m_server.scriptReply(kClients, ScriptedReply::envelope(pageOf(false, 2, 1)));
    receivables->tableview()->refreshHeader()->beginRefreshing();
    QVERIFY(waitForList(receivables->tableview()));
    auto *reused = static_cast<MyReceivableTableViewCell *>(receivables->tableview()->cellForRowAtIndexPath({0, 0}));
    QCOMPARE(reused->titleLabel->text(), QStringLiteral("客户2"));
    // The avatar is compared only when the table handed back the same cell object for the new
    // client; a fresh cell may pick any avatar.
    if (reused == cell)
        QCOMPARE(reused->titleImageView->image(), avatar);
    harness::saveScreenshot("receivables", "client_row");
}

// The rule under test: the footer shows after a page of exactly 10 rows and hides after a shorter
// or empty one. For example, 10 then 3 gives 13 rows with the footer hidden, and 10 then 10 gives
// 20 with it still shown.
void TestReceivables::footerRule_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("firstPage");
    QTest::addColumn<bool>("shownAfterFirst");
    QTest::addColumn<int>("nextPage"); // -1: no load-more
    QTest::addColumn<bool>("shownAfterNext");
    // Every case runs for both lists.
    for (const char *list : {"clients", "bills"}) {
        QTest::addRow("%s: 9 rows", list) << list << 9 << false << -1 << false;
        QTest::addRow("%s: 10 rows", list) << list << 10 << true << -1 << true;
        QTest::addRow("%s: 10 then 3", list) << list << 10 << true << 3 << false;
        QTest::addRow("%s: 10 then 10", list) << list << 10 << true << 10 << true;
        QTest::addRow("%s: 10 then none", list) << list << 10 << true << 0 << false;
    }
}

void TestReceivables::footerRule()
{
    QFETCH(QString, list);
    QFETCH(int, firstPage);
    QFETCH(bool, shownAfterFirst);
    QFETCH(int, nextPage);
    QFETCH(bool, shownAfterNext);
    // The "bills" row selects the bills action and bill rows; any other value selects clients.
    const bool bills = list == "bills";
    const QString action = bills ? kBills : kClients;
    kit::TableView *table = openList(list, pageOf(bills, 1, firstPage));
    QVERIFY(table);
    QCOMPARE(rowsOf(list), firstPage);
    QCOMPARE(!table->refreshFooter()->isHidden(), shownAfterFirst);
    // Rows with -1 skip the pull-up, so for them shownAfterNext has to equal shownAfterFirst.
    if (nextPage >= 0) {
        // The second page is numbered from 11, so its rows do not repeat the first page's numbers.
        m_server.scriptReply(action, ScriptedReply::envelope(pageOf(bills, 11, nextPage)));
        harness::pullUp(table);
        QVERIFY(harness::waitForRequests(m_server, action, 2));
        QVERIFY(waitForList(table));
        // Two requests, for pages 1 and 2, show the pull-up asked for the next page.
        QCOMPARE(harness::pagesAsked(m_server, action), (QStringList{"1", "2"}));
        QCOMPARE(rowsOf(list), firstPage + nextPage);
    }
    QCOMPARE(!table->refreshFooter()->isHidden(), shownAfterNext);
}

// Raw second-page bodies. Only the clients list turns a text result into an alert; the bills list
// shows nothing for it. Text and array keep the footer, while not-JSON and a missing result hide
// it.
void TestReceivables::replyShapesOfALaterPage_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("alert"); // null: none
    QTest::addColumn<int>("added");
    QTest::addColumn<bool>("footerShown");
    const QByteArray text = R"({"code":0,"result":"没有更多了"})";
    const QByteArray array = R"({"code":1,"result":[]})";
    const QByteArray notJson = "<html>502</html>";
    const QByteArray noResult = R"({"code":1})";
    // The code is not read: rows under `list` count whatever it says.
    const QByteArray refusedWithRows = R"({"code":0,"result":{"list":[{"custom_name":"a","order_no":"DD99"}]}})";
    QTest::newRow("clients: text") << "clients" << text << "没有更多了" << 0 << true;
    QTest::newRow("bills: text") << "bills" << text << QString() << 0 << true;
    QTest::newRow("clients: array") << "clients" << array << QString() << 0 << true;
    QTest::newRow("bills: array") << "bills" << array << QString() << 0 << true;
    QTest::newRow("clients: not JSON") << "clients" << notJson << QString() << 0 << false;
    QTest::newRow("bills: not JSON") << "bills" << notJson << QString() << 0 << false;
    QTest::newRow("clients: no result") << "clients" << noResult << QString() << 0 << false;
    QTest::newRow("bills: no result") << "bills" << noResult << QString() << 0 << false;
    // One row is added, and since 1 is less than 10 the footer hides.
    QTest::newRow("clients: code 0 with rows") << "clients" << refusedWithRows << QString() << 1 << false;
    QTest::newRow("bills: code 0 with rows") << "bills" << refusedWithRows << QString() << 1 << false;
}

// A second page of each shape after a full first one; the page counter stays advanced, so the next pull-up
// asks for page 3.
void TestReceivables::replyShapesOfALaterPage()
{
    QFETCH(QString, list);
    QFETCH(QByteArray, reply);
    QFETCH(QString, alert);
    QFETCH(int, added);
    QFETCH(bool, footerShown);
    const bool bills = list == "bills";
    const QString action = bills ? kBills : kClients;
    kit::TableView *table = openList(list, pageOf(bills, 1, 10));
    QVERIFY(table);
    // raw serves the bytes exactly as given, without the envelope wrapping.
    m_server.scriptReply(action, ScriptedReply::raw(reply));
    harness::pullUp(table);
    QVERIFY(harness::waitForRequests(m_server, action, 2));
    QVERIFY(waitForList(table));
    // The data uses QString() for "no alert", so isNull separates it from a real message.
    if (alert.isNull()) {
        // Waiting for quiet first means a late alert would still be caught by the check below.
        QVERIFY(harness::waitUntilQuiet());
        QVERIFY(harness::visibleAlert() == nullptr);
    } else {
        QCOMPARE(harness::waitForAlertMessage(), alert);
        // The alert has an empty title; the server's text is its message.
        QCOMPARE(harness::visibleAlert()->alertTitle(), QString());
        harness::closeAlert();
    }
    QCOMPARE(rowsOf(list), 10 + added);
    QCOMPARE(!table->refreshFooter()->isHidden(), footerShown);
    // None of these shapes raises a toast.
    QVERIFY(harness::toasts().isEmpty());
    // Page 2 added nothing, yet the next pull-up asks for page 3.
    if (footerShown) {
        m_server.scriptReply(action, ScriptedReply::envelope(pageOf(bills, 11, 10)));
        harness::pullUp(table);
        QVERIFY(harness::waitForRequests(m_server, action, 3));
        QVERIFY(waitForList(table));
        QCOMPARE(harness::pagesAsked(m_server, action), (QStringList{"1", "2", "3"}));
    }
}

void TestReceivables::pageLostInTransportIsAskedAgain_data()
{
    QTest::addColumn<QString>("list");
    QTest::newRow("clients") << "clients";
    QTest::newRow("bills") << "bills";
}

// "服务器错误。。。", the rows kept, and the next pull-up asks for the same page again.
void TestReceivables::pageLostInTransportIsAskedAgain()
{
    QFETCH(QString, list);
    const bool bills = list == "bills";
    const QString action = bills ? kBills : kClients;
    kit::TableView *table = openList(list, pageOf(bills, 1, 10));
    QVERIFY(table);
    // A transport failure with status 502 and no usable body.
    m_server.scriptReply(action, ScriptedReply::status(502));
    harness::pullUp(table);
    QVERIFY(harness::waitForRequests(m_server, action, 2));
    QVERIFY(waitForList(table));
    // One toast, and the rows already shown stay.
    QCOMPARE(harness::toasts(), QStringList{QStringLiteral("服务器错误。。。")});
    QCOMPARE(rowsOf(list), 10);
    m_server.scriptReply(action, ScriptedReply::envelope(pageOf(bills, 11, 10)));
    harness::pullUp(table);
    QVERIFY(harness::waitForRequests(m_server, action, 3));
    QVERIFY(waitForList(table));
    // Unlike replyShapesOfALaterPage, the lost page does not advance the counter, so page 2 is
    // asked again.
    QCOMPARE(harness::pagesAsked(m_server, action), (QStringList{"1", "2", "2"}));
    // 10 kept rows plus the 10 of the repeated page.
    QCOMPARE(rowsOf(list), 20);
}

// The count is shown with two decimals followed by the unit, or 件 when the unit is null or empty.
// For example, "12.5" with 箱 gives "12.50箱".
void TestReceivables::billsOfAClient_data()
{
    QTest::addColumn<QVariant>("count");
    QTest::addColumn<QVariant>("unit"); // invalid: JSON null
    QTest::addColumn<QString>("shown");
    QTest::newRow("no unit") << QVariant("3") << QVariant() << "3.00件";
    QTest::newRow("empty unit") << QVariant("3") << QVariant("") << "3.00件";
    QTest::newRow("tonnes") << QVariant("3") << QVariant("吨") << "3.00吨";
    QTest::newRow("decimal count") << QVariant("12.5") << QVariant("箱") << "12.50箱";
}

// The client's name is the title and the filter; each bill shows its fields and the amount open.
void TestReceivables::billsOfAClient()
{
    QFETCH(QVariant, count);
    QFETCH(QVariant, unit);
    QFETCH(QString, shown);
    // An invalid QVariant becomes fromValue(nullptr), so the key is present with a null value
    // instead of being dropped.
    QVariantMap bill = billRow(1, unit.isValid() ? unit : QVariant::fromValue(nullptr));
    bill.insert("goods_count", count);
    // The body is built directly instead of with pageOf, so its single row carries this case's
    // count and unit.
    m_server.scriptReply(kBills, ScriptedReply::envelope(
                                     QVariantMap{{"code", 1}, {"result", QVariantMap{{"list", QVariantList{bill}}}}}));
    MyClientViewController *bills = openBills(pageOf(false, 1, 1));
    QVERIFY(bills);
    QCOMPARE(bills->navigationItem()->title(), kClient);
    // The bills request carries page 1 and the tapped client's name as custom_name.
    QCOMPARE(lastFields(m_server, kBills), driverBody({{"page", "1"}, {"custom_name", kClient}}));
    QCOMPARE(bills->dataArray().size(), 1);
    QWidget *cell = bills->tableview()->cellForRowAtIndexPath({0, 0});
    QVERIFY(cell);
    QCOMPARE(textOf(cell, "orderNumberLabel"), QStringLiteral("DD1"));
    QCOMPARE(textOf(cell, "timeLabel"), QStringLiteral("2026-12-10 08:30:00"));
    QCOMPARE(textOf(cell, "startAddressLabel"), QStringLiteral("浙江省杭州市西湖区文三路1号"));
    QCOMPARE(textOf(cell, "endAddressLabel"), QStringLiteral("江苏省南京市玄武区中山路2号"));
    QCOMPARE(textOf(cell, "googsNameLabel"), QStringLiteral("电子元件"));
    QCOMPARE(textOf(cell, "goodsNumberLabel"), shown);
    QCOMPARE(textOf(cell, "distanceLabel"), QStringLiteral("168公里"));
    QCOMPARE(textOf(cell, "takeTimeLabel"), QStringLiteral("24小时0分"));
    QCOMPARE(textOf(cell, "moneyLabel"), QStringLiteral("¥ 1200.00"));
    // 194/736 of the screen height, which is 194 on a screen 736 high.
    QCOMPARE(bills->tableview()->rectForRowAtIndexPath({0, 0}).height(), kit::Screen::height() * 194.0 / 736.0);
    harness::saveScreenshot("receivables", "bills_" + QString::fromUtf8(QTest::currentDataTag()));
}

// An empty reply means nothing is scripted for the confirmation and no request is expected; texts
// lists the toasts expected afterwards. A success gives 确认收款, while a refusal or a non-JSON body
// gives 确认失败.
void TestReceivables::confirmDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("reply"); // empty: nothing sent
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("cancel") << "firstBtn" << QByteArray() << QStringList();
    QTest::newRow("close") << "closeButton" << QByteArray() << QStringList();
    QTest::newRow("confirmed") << "secondBtn" << QByteArray(R"({"code":1,"result":"确认收款成功"})")
                               << QStringList{"确认收款"};
    QTest::newRow("refused") << "secondBtn" << QByteArray(R"({"code":0,"result":"该订单已确认收款"})")
                             << QStringList{"确认失败"};
    QTest::newRow("not JSON") << "secondBtn" << QByteArray("<html>502</html>") << QStringList{"确认失败"};
}

// The dialog over the dimmed screen: its texts, its size and place; cancel and close send nothing; confirming
// sends the bill and tells the outcome; the list is not asked again and keeps the bill.
void TestReceivables::confirmDialog()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, texts);
    // Two bills, DD1 and DD2. The second row's button is tapped, so the confirmation must carry
    // DD2.
    m_server.scriptReply(kBills, ScriptedReply::envelope(pageOf(true, 1, 2)));
    MyClientViewController *bills = openBills(pageOf(false, 1, 1));
    QVERIFY(bills);
    // toastOn ties each expected text to where it shows, so the later comparison checks placement
    // as well as wording.
    QStringList shown; // in the middle of the list screen's view
    for (const QString &text : texts)
        shown << harness::toastOn(bills->view(), text);
    if (!reply.isEmpty())
        m_server.scriptReply(kConfirm, ScriptedReply::raw(reply));
    // The journal is cleared after opening, so the empty checks below see only requests caused by
    // the dialog.
    m_server.clearJournal();
    auto *cell = static_cast<MyClentTableViewCell *>(bills->tableview()->cellForRowAtIndexPath({0, 1}));
    QVERIFY(harness::tap(cell->confirmBtn));
    QWidget *dimming = harness::findByName("confirmDimming");
    QVERIFY(dimming);
    // The dimming view covers exactly the list screen's view.
    QCOMPARE(dimming->geometry(), bills->view()->rect());
    auto *dialog = dimming->findChild<WrongSecretView *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->titleLabel->text(), QStringLiteral("请确认收款金额"));
    QCOMPARE(dialog->contentLabel->text(), QStringLiteral("¥ 1200.00"));
    QCOMPARE(dialog->secondBtn->text(), QStringLiteral("确定"));
    // The design's size; a smaller phone's dialog grows to hold its texts (confirmDialogFitsASmallPhone).
    if (harness::onDesignPhone())
        QCOMPARE(dialog->size(),
                 QSize(qRound(kit::Screen::width() * 300.0 / 414.0), qRound(kit::Screen::height() * 5.0 / 24.0)));
    QCOMPARE(dialog->geometry().center(), dimming->rect().center());
    if (button == "firstBtn")
        harness::saveScreenshot("receivables", "confirm_dialog");
    QVERIFY(harness::tapName(button));
    // Any of the three buttons removes the dimming view along with the dialog.
    QVERIFY(harness::waitFor([] { return harness::findByName("confirmDimming") == nullptr; }));
    if (reply.isEmpty()) {
        QVERIFY(harness::waitUntilQuiet());
        // Cancel and close send nothing at all.
        QVERIFY(m_server.journal().isEmpty());
    } else {
        QVERIFY(harness::waitForRequests(m_server, kConfirm, 1));
        // Only the bill's order number is sent besides the driver's fields.
        QCOMPARE(lastFields(m_server, kConfirm), driverBody({{"order_no", "DD2"}}));
        QVERIFY(harness::waitFor([&] { return harness::toasts() == shown; }));
    }
    QCOMPARE(harness::toasts(), shown);
    // Whatever the outcome, the bills are not requested again and both rows stay.
    QVERIFY(harness::requestsOf(m_server, kBills).isEmpty());
    QCOMPARE(bills->dataArray().size(), 2);
}

// On the demo data: a confirmed bill stays until the pull-down, which no longer finds it. A confirmation
// lost in transport shows nothing at all.
// At 320x568 the dialog grows to hold its texts and both buttons whole, still centred over the dimmed screen.
void TestReceivables::confirmDialogFitsASmallPhone()
{
    // The screen and the key window are shrunk before the screen opens, so the dialog is laid out
    // at 320x568.
    kit::Screen::setSize(QSize(320, 568));
    kit::Window::keyWindow()->setFixedSize(kit::Screen::size());
    m_server.scriptReply(kBills, ScriptedReply::envelope(pageOf(true, 1, 2)));
    MyClientViewController *bills = openBills(pageOf(false, 1, 1));
    QVERIFY(bills);
    auto *cell = static_cast<MyClentTableViewCell *>(bills->tableview()->cellForRowAtIndexPath({0, 1}));
    QVERIFY(harness::tap(cell->confirmBtn));
    QWidget *dimming = harness::findByName("confirmDimming");
    QVERIFY(dimming);
    auto *dialog = dimming->findChild<WrongSecretView *>();
    QVERIFY(dialog);
    QVERIFY(dimming->rect().contains(dialog->geometry()));
    for (QWidget *part : {static_cast<QWidget *>(dialog->titleLabel), static_cast<QWidget *>(dialog->contentLabel),
                          static_cast<QWidget *>(dialog->firstBtn), static_cast<QWidget *>(dialog->secondBtn)}) {
        // Each part must lie inside the dialog and be at least as tall as its size hint. The
        // object name labels the failure.
        QVERIFY2(dialog->rect().contains(part->geometry()), qPrintable(part->objectName()));
        QVERIFY2(part->height() >= part->sizeHint().height(), qPrintable(part->objectName()));
    }
    harness::saveScreenshot("receivables", "confirm_dialog_320");
    // Cancel closes the dialog, then the root is cleared and the phone size restored so later
    // tests lay out at the usual size.
    QVERIFY(harness::tapName("firstBtn"));
    m_fixture.setRoot(nullptr);
    kit::Screen::setSize(harness::phoneSize());
    kit::Window::keyWindow()->setFixedSize(kit::Screen::size());
}

// Runs on the demo data with no scripted list replies, so the demo's own record of confirmations
// decides what the pull-down returns.
void TestReceivables::confirmedBillLeavesAtThePullDown()
{
    MyReceivableViewController *receivables = openReceivables();
    QVERIFY(receivables);
    receivables->didSelectRowAtIndexPath(receivables->tableview(), {0, 0});
    auto *bills = qobject_cast<MyClientViewController *>(m_tab->navigationController()->topViewController());
    QVERIFY(bills);
    QVERIFY(waitForList(bills->tableview()));
    QCOMPARE(bills->navigationItem()->title(), receivables->dataArray().first().custom_name);
    const int before = int(bills->dataArray().size());
    // At least two bills are needed, because the second row is used for the lost confirmation.
    QVERIFY(before > 1);
    const QString orderNo = bills->dataArray().first().order_no;
    auto *cell = static_cast<MyClentTableViewCell *>(bills->tableview()->cellForRowAtIndexPath({0, 0}));
    QVERIFY(harness::tap(cell->confirmBtn));
    QVERIFY(harness::tapName("secondBtn"));
    const QStringList confirmed{harness::toastOn(bills->view(), QStringLiteral("确认收款"))};
    QVERIFY(harness::waitFor([&] { return harness::toasts() == confirmed; }));
    // A successful confirmation leaves the row in place until the list is asked again.
    QCOMPARE(bills->dataArray().size(), before);
    QCOMPARE(bills->dataArray().first().order_no, orderNo);
    harness::saveScreenshot("receivables", "confirmed");

    // The second confirmation is lost in transport.
    m_server.scriptReply(kConfirm, ScriptedReply::status(502));
    cell = static_cast<MyClentTableViewCell *>(bills->tableview()->cellForRowAtIndexPath({0, 1}));
    QVERIFY(harness::tap(cell->confirmBtn));
    QVERIFY(harness::tapName("secondBtn"));
    QVERIFY(harness::waitForRequests(m_server, kConfirm, 2));
    QVERIFY(harness::waitUntilQuiet());
    // The failed confirmation adds no toast, so only the first one is still listed.
    QCOMPARE(harness::toasts(), confirmed);

    harness::pullDown(bills->tableview());
    // The pull-down is the second bills request since the screen opened.
    QVERIFY(harness::waitFor([&] { return harness::requestsOf(m_server, kBills).size() == 2; }));
    QVERIFY(waitForList(bills->tableview()));
    // Exactly one bill is gone, because only the first confirmation was answered with success.
    QCOMPARE(bills->dataArray().size(), before - 1);
    QVERIFY(std::none_of(bills->dataArray().cbegin(), bills->dataArray().cend(),
                         [&](const MyClientOrderBillModel &bill) { return bill.order_no == orderNo; }));
}

// While a confirmation is on its way its row's button takes no tap and no other row opens the dialog; the
// reply gives the button back.
void TestReceivables::confirmationsOneAtATime()
{
    m_server.scriptReply(kBills, ScriptedReply::envelope(pageOf(true, 1, 2)));
    MyClientViewController *bills = openBills(pageOf(false, 1, 1));
    QVERIFY(bills);
    // The reply is held back 300 ms to keep the confirmation in flight during the checks below.
    m_server.scriptReply(kConfirm, ScriptedReply::raw(R"({"code":1,"result":"确认收款成功"})").delayed(300));
    m_server.clearJournal();
    // Reads the cell on every call, so each button belongs to the row as currently displayed.
    const auto buttonOf = [bills](int row) {
        return static_cast<MyClentTableViewCell *>(bills->tableview()->cellForRowAtIndexPath({0, row}))->confirmBtn;
    };
    QPointer<QPushButton> first = buttonOf(0);
    QVERIFY(harness::tap(first));
    QVERIFY(harness::tapName("secondBtn"));
    QVERIFY(harness::waitForRequests(m_server, kConfirm, 1));
    // While the request is pending, the row's button is disabled.
    QVERIFY(!first->isEnabled());
    // The other row's button is clicked while the first confirmation is still pending; no dialog
    // may appear.
    buttonOf(1)->click();
    QVERIFY(harness::findByName("confirmDimming") == nullptr);
    QVERIFY(harness::waitUntilQuiet());
    // Still only the one confirmation request.
    QCOMPARE(harness::requestsOf(m_server, kConfirm).size(), 1);
    QCOMPARE(harness::toasts(), QStringList{harness::toastOn(bills->view(), QStringLiteral("确认收款"))});
    // The reply enables the first row's button again.
    QVERIFY(first->isEnabled());
}

void TestReceivables::billOpensCompletedDetail()
{
    // The bills are DD7 and DD8, so row 1 opens DD8.
    m_server.scriptReply(kBills, ScriptedReply::envelope(pageOf(true, 7, 2)));
    MyClientViewController *bills = openBills(pageOf(false, 1, 1));
    QVERIFY(bills);
    bills->didSelectRowAtIndexPath(bills->tableview(), {0, 1});
    kit::NavigationController *navigation = m_tab->navigationController();
    QVERIFY(harness::waitFor(
        [&] { return qobject_cast<YiwanchengDetailViewController *>(navigation->topViewController()) != nullptr; }));
    // The order-number label shows up only after the detail screen has built its view, so it is
    // waited for.
    QVERIFY(harness::waitFor([] { return harness::findByName("DingdanNumberLabel") != nullptr; }));
    QCOMPARE(static_cast<QLabel *>(harness::findByName("DingdanNumberLabel"))->text(), QStringLiteral("DD8"));
    // The detail screen then requests the order's information for the same order number.
    QVERIFY(harness::waitForRequests(m_server, kOrderInfo, 1));
    QCOMPARE(lastFields(m_server, kOrderInfo).value("order_no"), QVariant(QStringLiteral("DD8")));
}

// Without a stored user number neither list nor the confirmation sends anything.
void TestReceivables::noUserNoSendsNothing()
{
    // Undoes init's logIn, so no user number is stored.
    harness::logOut();
    MyReceivableViewController *receivables = openReceivables();
    QVERIFY(receivables);
    // With no user the clients list stays empty, so there is no row to tap.
    QVERIFY(receivables->dataArray().isEmpty());
    // The bills screen is built and pushed by hand, with the title and model that selecting
    // clientItem(1) would give.
    auto bills = std::make_shared<MyClientViewController>();
    bills->setTitleString(kClient);
    bills->setModel(modelWithDictionary<MyReceivableModel>(clientItem(1)));
    m_tab->navigationController()->pushViewController(bills, false);
    // Waits until the table exists and has finished loading without sending anything.
    QVERIFY(harness::waitFor([&] { return bills->tableview() && !isLoading(bills->tableview()); }));
    // Calls the confirmation directly, skipping the dialog, to check that this path also sends
    // nothing.
    bills->requestWithConfirm(modelWithDictionary<MyClientOrderBillModel>(billRow(1)));
    QVERIFY(harness::waitUntilQuiet());
    // Neither the two list loads nor the confirmation reached the server.
    QVERIFY(m_server.journal().isEmpty());
    QVERIFY(harness::visibleAlert() == nullptr);
}

// The moc include below is needed because the Q_OBJECT class is declared in this source file.
LUMETRA_TEST_MAIN(TestReceivables)
#include "tst_receivables.moc"
