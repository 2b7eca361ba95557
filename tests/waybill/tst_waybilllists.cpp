// The waybill tab's lists: what each state page and the orders screen ask for, the rows and buttons they
// show, the footer rule and paging, a stale page after a refresh, the shapes of the orders reply, the
// order call sheet, the page switches and the screens a tapped row opens.
#include "WaybillTesting.h"
#include "common/CustomLabel.h"
#include "common/KeyValueCoding.h"
#include "harness/DrawnText.h"
#include "harness/TestMain.h"
#include "kit/controllers/AlertController.h"
#include "kit/controllers/PageViewController.h"
#include "kit/views/Animation.h"
#include "kit/views/Screen.h"
#include "waybill/DaiyunshuDetailViewController.h"
#include "waybill/DaiyunshuSubTableViewCell.h"
#include "waybill/DaiyunshuTableViewCell.h"
#include "waybill/OrderBillsViewController.h"
#include "waybill/YiwanchengTableViewCell.h"

#include <QFontInfo>
#include <QPushButton>

using namespace waybilltest;
using standin::ScriptedReply;

namespace {

// Builds one waybill record with all fields as strings. Only ts_no depends on n (n = 3 gives
// "TS3"), so the rows of one page differ just in their number. total_num and record_count feed the
// "36/3" label that rowTexts checks.
QVariantMap waybillRow(int n)
{
    return {{"ts_no", QStringLiteral("TS%1").arg(n)},
            {"ts_date", "2026-12-14 08:30:00"},
            {"custom_name", "杭州恒远物流有限公司"},
            {"custom_tel", "0571-86021234"},
            {"total_volume", "8.345"},
            {"total_weight", "3"},
            {"banlance_fee01", "1234.5"},
            {"total_num", "36"},
            {"record_count", "3"},
            {"order_status", "待接收"},
            {"total_fee", "1763.57"}};
}

// Wraps rows numbered first to first + count - 1 in a reply with code 1. For example, pageOf(11,
// 10) yields TS11 through TS20. A count of 0 yields an empty result list, which footerRule uses
// for a last page.
QVariantMap pageOf(int first, int count)
{
    QVariantList rows;
    // Numbering continues from first, so a second page started at 11 never repeats a number from a
    // first page of ten.
    for (int n = first; n < first + count; ++n)
        rows << waybillRow(n);
    return {{"code", 1}, {"result", rows}};
}

// Builds one order record for waybill TS1. customTel is always stored. receiverTel is stored only
// when the QVariant is valid.
QVariantMap orderRow(const QString &customTel, const QVariant &receiverTel)
{
    QVariantMap row{{"order_no", "DD1"},
                    {"pre_orderno", ""},
                    {"created_at", "2026-12-14 07:30:00"},
                    {"custom_address", "浙江省杭州市西湖区文三路1号"},
                    {"receiver_address", "江苏省南京市玄武区中山路2号"},
                    {"goods_name", "电子元件"},
                    {"custom_tel", customTel},
                    {"ts_no", "TS1"}};
    // An invalid receiverTel leaves the receiver_tel key out altogether, unlike an empty string,
    // which keeps the key; callSheet's "absent number" and "empty number" rows depend on this
    // difference.
    if (receiverTel.isValid())
        row.insert("receiver_tel", receiverTel);
    return row;
}

// The rows of the waybill tab, filled as the demo service fills them: its numbers are 20 characters long, its times
// carry seconds.
enum RowKind { WaybillRow, OrderRow, CompletedOrderRow };

// Creates a cell of the given type, with no parent, and fills it from a dictionary through the
// given model type. The caller owns the returned row.
template<typename Cell, typename Model>
std::unique_ptr<kit::TableViewCell> rowOf(const QSize &size, const QVariantMap &values)
{
    auto row = std::make_unique<Cell>();
    row->resize(size); // sized first: a new model lays the row out again, at its width
    row->setModel(modelWithDictionary<Model>(values));
    return row;
}

// Overwrites the short number and time of the sample records with the long forms, so the width
// test measures the longest texts a row has to hold.
std::unique_ptr<kit::TableViewCell> filledRow(int kind, const QSize &size)
{
    QVariantMap waybill = waybillRow(1);
    waybill.insert("ts_no", "TS202612168000007919");
    waybill.insert("ts_date", "2026-12-16 05:09:33");
    QVariantMap order = orderRow("0571-86021234", "13800000002");
    order.insert("order_no", "DD202612168000007919");
    order.insert("created_at", "2026-12-16 05:09:33");
    // kind picks both the cell class and the model. The completed-order cell reads the same order
    // model as the order cell.
    switch (kind) {
    case WaybillRow:
        return rowOf<DaiyunshuTableViewCell, DaiyunshuModel>(size, waybill);
    case OrderRow:
        return rowOf<DaiyunshuSubTableViewCell, DaiyunshuSubModel>(size, order);
    default:
        // Any kind other than WaybillRow and OrderRow falls here, so CompletedOrderRow needs no
        // case of its own.
        return rowOf<YiwanchengTableViewCell, DaiyunshuSubModel>(size, order);
    }
}

// Lists ts_no of every loaded row in list order, so a test can compare the exact contents and spot
// a page appended twice or out of turn.
QStringList rowNumbers(DaiyunshuViewController *page)
{
    QStringList numbers;
    for (const DaiyunshuModel &row : page->dataArray())
        numbers << row.ts_no;
    return numbers;
}

} // namespace

// m_tab holds the waybill tab that a test shows. It is dropped in cleanup before the root is
// cleared, and again in cleanupTestCase.
class TestWaybillLists : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void statePages_data();
    void statePages();
    void rowTexts();
    void rowsWholeAtEveryWidth_data();
    void rowsWholeAtEveryWidth();
    void footerRule_data();
    void footerRule();
    void refusedLoadMoreLeavesThePageAdvanced();
    void stalePageAfterARefresh();
    void noUserNoSendsNothing();
    void pageSwitchDirections_data();
    void pageSwitchDirections();
    void ordersRequestAndReplyShapes_data();
    void ordersRequestAndReplyShapes();
    void callSheet_data();
    void callSheet();
    void rowsOpenOrdersAndDetails_data();
    void rowsOpenOrdersAndDetails();

private:
    // Shows the tab and lets its first list load, then clears the journal so that only the orders
    // request is left in it. It then pushes, without animation, an orders screen for waybill TS1
    // under the given title, and returns it for the caller to inspect.
    std::shared_ptr<OrderBillsViewController> showOrders(const QString &title);

    harness::ScreenFixture m_fixture;
    // m_fixture is declared before this reference and is therefore constructed first, so the
    // reference binds to a server that already exists.
    standin::Server &m_server = m_fixture.server;
    // Provides the dialer whose recorded numbers callSheet compares. It is installed again in
    // every init.
    Doubles m_doubles;
    std::shared_ptr<SecondViewController> m_tab;
};

void TestWaybillLists::initTestCase()
{
    // The texts compared and measured in these tests are Chinese, so the width and whole-text
    // checks need a font that draws them.
    HARNESS_REQUIRE_CJK_FONT();
    m_fixture.start({});
    // Tests that script no reply read the rows seeded here; statePages, for example, expects ten
    // rows carrying each state's status.
    m_server.seedDemo();
    registerWaybillScenes();
}

void TestWaybillLists::cleanupTestCase()
{
    m_tab.reset();
    m_fixture.stop();
}

void TestWaybillLists::init()
{
    // The doubles are installed and the user is logged in before beginTest. noUserNoSendsNothing
    // logs out afterwards, inside its own body.
    m_doubles.install();
    harness::logIn();
    m_fixture.beginTest();
}

void TestWaybillLists::cleanup()
{
    // Finishes the test, then drops the tab, then clears the root, then lets pending screen work
    // settle, in that order, before the next test starts.
    m_fixture.finishTest();
    m_tab.reset();
    m_fixture.setRoot(nullptr);
    harness::settleScreens();
}

void TestWaybillLists::statePages_data()
{
    // button is the object name of the state's switch button; status is the value the list request
    // must carry for that state.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("startTitle"); // empty: no start button
    QTest::addColumn<bool>("cancelShown");
    QTest::newRow("待运输") << "DaiyunshuBtn"
                            << "待接收"
                            << "开始运输" << true;
    QTest::newRow("跟踪中") << "GenzongzhongBtn"
                            << "已运输"
                            << "全部运达" << false;
    QTest::newRow("已完成") << "YiwanchengBtn"
                            << "已到货"
                            << "" << false;
}

// The first page loads as soon as the tab is shown. The other two states are reached by tapping
// their button after the journal is cleared, so the single list request counted afterwards is the
// tapped page's own.
void TestWaybillLists::statePages()
{
    QFETCH(QString, button);
    QFETCH(QString, status);
    QFETCH(QString, startTitle);
    QFETCH(bool, cancelShown);
    m_tab = showWaybillTab(m_fixture);
    QVERIFY(harness::waitForRequests(m_server, kList, 1));
    QVERIFY(waitForList(currentPage(*m_tab)->tableview()));
    if (button != "DaiyunshuBtn") {
        m_server.clearJournal();
        QVERIFY(harness::tapName(button));
        QVERIFY(harness::waitForRequests(m_server, kList, 1));
    }
    DaiyunshuViewController *page = currentPage(*m_tab);
    QVERIFY(waitForList(page->tableview()));
    // Exactly one list request must have been made: either the one from showing the tab (first
    // state) or the one from the tap (other states).
    QCOMPARE(harness::requestsOf(m_server, kList).size(), 1);
    QCOMPARE(lastFields(m_server, kList), driverBody({{"status", status}, {"pagesize", "10"}, {"page", "1"}}));
    // Ten rows matches the pagesize of 10 sent in the request.
    QCOMPARE(page->dataArray().size(), 10);
    QCOMPARE(page->dataArray().first().order_status, status);
    // The current button takes no touches until another is chosen.
    QVERIFY(harness::findByName(button)->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Every state page draws its rows with DaiyunshuTableViewCell, so the same cast serves all
    // three data rows.
    auto *cell = static_cast<DaiyunshuTableViewCell *>(page->tableview()->cellForRowAtIndexPath({0, 0}));
    QVERIFY(cell);
    // isVisibleTo(cell) checks visibility relative to the cell itself, so the result does not
    // depend on whether the cell is on screen.
    QCOMPARE(cell->AllStartBtn->isVisibleTo(cell), !startTitle.isEmpty());
    if (!startTitle.isEmpty())
        QCOMPARE(cell->AllStartBtn->text(), startTitle);
    QCOMPARE(cell->AllCancleButton->isVisibleTo(cell), cancelShown);
    // A row without buttons keeps no empty band where they would stand.
    if (startTitle.isEmpty())
        QVERIFY(cell->height() - cell->totalPrice->geometry().bottom() < cell->AllStartBtn->height());
    // Each state keeps its own picture, under its Chinese name.
    QVERIFY(harness::saveScreenshot("waybill_lists", "state_" + status).endsWith("/state_" + status + ".png"));
}

void TestWaybillLists::rowTexts()
{
    // Scripts a page with a single row, so the cell at index 0 carries exactly the values of
    // waybillRow(1).
    m_server.scriptReply(kList, ScriptedReply::envelope(pageOf(1, 1)));
    m_tab = showWaybillTab(m_fixture);
    DaiyunshuViewController *page = currentPage(*m_tab);
    QVERIFY(harness::waitFor([&] { return page->dataArray().size() == 1; }));
    QVERIFY(waitForList(page->tableview()));
    auto *cell = static_cast<DaiyunshuTableViewCell *>(page->tableview()->cellForRowAtIndexPath({0, 0}));
    QVERIFY(cell);
    QCOMPARE(cell->DiaoduDanhao->text(), QStringLiteral("TS1"));
    QCOMPARE(cell->Time->text(), QStringLiteral("2026-12-14 08:30:00"));
    QCOMPARE(cell->CompanyName->text(), QStringLiteral("杭州恒远物流有限公司"));
    QCOMPARE(cell->phoneNumber->text(), QStringLiteral("0571-86021234"));
    // Read as single-precision values: 8.345 is 8.3450003 as a float.
    QCOMPARE(cell->goodsType->text(), QStringLiteral("8.35立方   3.00吨"));
    // banlance_fee01 "1234.5" is shown with two decimals, between the currency sign and the unit.
    QCOMPARE(cell->totalPrice->text(), QStringLiteral("¥  1234.50元"));
    // total_num and record_count are shown as total over count: "36" and "3" give "36/3".
    QCOMPARE(cell->didNumberLabel->text(), QStringLiteral("36/3"));
    // The row height scales 572 design pixels of a 2208-pixel design to the screen height. For
    // example, a screen 736 high gives 736 * 572 / 2208 ≈ 190.67.
    QCOMPARE(page->tableview()->rectForRowAtIndexPath({0, 0}).height(), kit::Screen::height() * 572.0 / 2208.0);
    harness::saveScreenshot("waybill_lists", "row");
}

void TestWaybillLists::rowsWholeAtEveryWidth_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<qreal>("designHeight"); // of the row, on the 2208-pixel design
    // Each kind is paired with the design height its list gives it. The order heights, 480 and
    // 490, match the ones checked in ordersRequestAndReplyShapes.
    QTest::newRow("waybill") << int(WaybillRow) << 572.0;
    QTest::newRow("order") << int(OrderRow) << 480.0;
    QTest::newRow("completed order") << int(CompletedOrderRow) << 490.0;
}

// On every phone from the smallest up, a row draws all its texts whole, the numbers as long as a real service makes
// them too (their fonts follow the width in whole pixels, so the room a number needs does not), and its buttons side
// by side in one size.
void TestWaybillLists::rowsWholeAtEveryWidth()
{
    QFETCH(int, kind);
    QFETCH(qreal, designHeight);
    QStringList faults;
    // Steps through every width from 320 to 600 inclusive, 281 widths in all. The height keeps a
    // 414 by 736 shape: width 320 gives qRound(568.89) = 569.
    for (int width = 320; width <= 600; ++width) {
        const harness::PhoneScreen phone(QSize(width, qRound(width * 736.0 / 414.0)));
        // The phone is set before the row is built, so the row's size and fonts are taken at this
        // width. The row is a new object for every width.
        const auto row = filledRow(kind, QSize(width, qRound(kit::Screen::h(designHeight))));
        QSet<int> buttonSizes;
        // findChildren searches recursively, so labels and buttons nested inside containers are
        // checked as well.
        for (const QWidget *widget : row->findChildren<QWidget *>()) {
            if (!harness::drawsWholeText(*widget))
                faults << QStringLiteral("%1 cut at %2").arg(widget->objectName()).arg(width);
            // Collects the distinct pixel sizes of all buttons at this width; more than one
            // distinct size counts as a fault.
            if (qobject_cast<const QPushButton *>(widget))
                buttonSizes << QFontInfo(widget->font()).pixelSize();
        }
        if (buttonSizes.size() > 1)
            faults << QStringLiteral("buttons in different sizes at %1").arg(width);
    }
    // Faults are gathered across all widths before failing, so a single run reports every width at
    // which something is cut.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", ")));
}

void TestWaybillLists::footerRule_data()
{
    // The shared footer rows come from the harness; the row added here is a full page of 10
    // followed by an empty page.
    harness::addFooterRuleRows();
    QTest::newRow("10 then 0") << 10 << true << 0 << false;
}

// A negative nextPage skips the second load, and shownAfterNext is then checked against the footer
// state left by the first page alone.
void TestWaybillLists::footerRule()
{
    QFETCH(int, firstPage);
    QFETCH(bool, shownAfterFirst);
    QFETCH(int, nextPage);
    QFETCH(bool, shownAfterNext);
    m_server.scriptReply(kList, ScriptedReply::envelope(pageOf(1, firstPage)));
    m_tab = showWaybillTab(m_fixture);
    DaiyunshuViewController *page = currentPage(*m_tab);
    kit::TableView *table = page->tableview();
    QVERIFY(harness::waitForRequests(m_server, kList, 1));
    QVERIFY(waitForList(table));
    QCOMPARE(!table->refreshFooter()->isHidden(), shownAfterFirst);
    if (nextPage >= 0) {
        // The second page is numbered from 11, so its rows add to the first page's rows instead of
        // repeating them.
        m_server.scriptReply(kList, ScriptedReply::envelope(pageOf(11, nextPage)));
        // Starting the footer's refresh sends the load-more request, which must ask for page "2"
        // and append its rows.
        table->refreshFooter()->beginRefreshing();
        QVERIFY(harness::waitForRequests(m_server, kList, 2));
        QVERIFY(waitForList(table));
        QCOMPARE(lastFields(m_server, kList).value("page").toString(), QStringLiteral("2"));
        QCOMPARE(page->dataArray().size(), firstPage + nextPage);
    }
    QCOMPARE(!table->refreshFooter()->isHidden(), shownAfterNext);
}

// A refused next page shows the service's text and is not asked again: the next load-more asks the page after it.
void TestWaybillLists::refusedLoadMoreLeavesThePageAdvanced()
{
    // Scripted replies are used in the order they are queued: the first load, then the refused
    // page 2, then page 3, which is answered with TS11 through TS20.
    m_server.scriptReply(kList, ScriptedReply::envelope(pageOf(1, 10)));
    m_server.scriptReply(kList, ScriptedReply::envelope(QVariantMap{{"code", 0}, {"result", "服务器繁忙"}}));
    m_server.scriptReply(kList, ScriptedReply::envelope(pageOf(11, 10)));
    m_tab = showWaybillTab(m_fixture);
    kit::TableView *table = currentPage(*m_tab)->tableview();
    QVERIFY(harness::waitForRequests(m_server, kList, 1));
    QVERIFY(waitForList(table));
    table->refreshFooter()->beginRefreshing();
    // The alert shows the service's own result text, with no title. This differs from the fixed,
    // titled network message checked in ordersRequestAndReplyShapes.
    QCOMPARE(harness::waitForAlertMessage(), QStringLiteral("服务器繁忙"));
    QCOMPARE(harness::visibleAlert()->alertTitle(), QString());
    harness::closeAlert();
    // The refused page adds no rows, so the first ten stay.
    QCOMPARE(currentPage(*m_tab)->dataArray().size(), 10);
    table->refreshFooter()->beginRefreshing();
    QVERIFY(harness::waitForRequests(m_server, kList, 3));
    QVERIFY(waitForList(table));
    // Three list requests for pages 1, 2 and 3 show that the refused page 2 was not asked for
    // again.
    QCOMPARE(harness::pagesAsked(m_server, kList), (QStringList{"1", "2", "3"}));
    QCOMPARE(currentPage(*m_tab)->dataArray().size(), 20);
}

// A page 2 answered after a newer refresh began is dropped: the list shows page 1 once.
void TestWaybillLists::stalePageAfterARefresh()
{
    m_server.scriptReply(kList, ScriptedReply::envelope(pageOf(1, 10)));
    // Delaying page 2 by 400 ms lets the header refresh begin while page 2 is still unanswered.
    // The third reply then answers that refresh with page 1.
    m_server.scriptReply(kList, ScriptedReply::envelope(pageOf(11, 10)).delayed(400));
    m_server.scriptReply(kList, ScriptedReply::envelope(pageOf(1, 10)));
    m_tab = showWaybillTab(m_fixture);
    DaiyunshuViewController *page = currentPage(*m_tab);
    QVERIFY(harness::waitForRequests(m_server, kList, 1));
    QVERIFY(waitForList(page->tableview()));
    page->tableview()->refreshFooter()->beginRefreshing();
    QVERIFY(harness::waitForRequests(m_server, kList, 2));
    // Emptied and redrawn at once when the refresh begins.
    page->tableview()->refreshHeader()->beginRefreshing();
    // The list is already empty in the same call that begins the refresh, before any reply has
    // come back.
    QCOMPARE(page->tableview()->numberOfRowsInSection(0), 0);
    QVERIFY(harness::waitForRequests(m_server, kList, 3));
    QVERIFY(waitForList(page->tableview()));
    // The stale page 2 has come by now, and was dropped.
    QVERIFY(harness::waitUntilQuiet());
    // Exactly TS1 to TS10, and no TS11 to TS20 appended after them, shows the late page 2 was
    // dropped.
    QCOMPARE(rowNumbers(page), QStringList({"TS1", "TS2", "TS3", "TS4", "TS5", "TS6", "TS7", "TS8", "TS9", "TS10"}));
}

// With nobody logged in, both the tab and an orders screen must finish loading without sending any
// request and without showing any alert.
void TestWaybillLists::noUserNoSendsNothing()
{
    harness::logOut();
    m_tab = showWaybillTab(m_fixture);
    kit::TableView *table = currentPage(*m_tab)->tableview();
    // Waiting for loading to end, rather than for rows, covers a list that finishes with nothing
    // in it.
    QVERIFY(harness::waitFor([&] { return !isLoading(table); }));
    auto orders = std::make_shared<OrderBillsViewController>();
    orders->setTitleStr(QStringLiteral("待运输"));
    orders->setTs_no(QStringLiteral("TS1"));
    m_tab->navigationController()->pushViewController(orders, false);
    QVERIFY(harness::waitFor([&] { return !isLoading(orders->tableview()); }));
    QVERIFY(harness::waitUntilQuiet());
    // An empty journal proves that neither the list nor the orders screen sent a request.
    QVERIFY(m_server.journal().isEmpty());
    QVERIFY(harness::visibleAlert() == nullptr);
}

void TestWaybillLists::pageSwitchDirections_data()
{
    // The buttons are ordered DaiyunshuBtn, GenzongzhongBtn, YiwanchengBtn. Moving to a later
    // button counts as forward and moving to an earlier one as backward.
    QTest::addColumn<QStringList>("buttons"); // tapped in turn; the last one is checked
    QTest::addColumn<bool>("forward");
    QTest::newRow("待运输 → 跟踪中") << QStringList{"GenzongzhongBtn"} << true;
    QTest::newRow("待运输 → 已完成") << QStringList{"YiwanchengBtn"} << true;
    QTest::newRow("已完成 → 跟踪中") << QStringList{"YiwanchengBtn", "GenzongzhongBtn"} << false;
    QTest::newRow("跟踪中 → 待运输") << QStringList{"GenzongzhongBtn", "DaiyunshuBtn"} << false;
}

void TestWaybillLists::pageSwitchDirections()
{
    QFETCH(QStringList, buttons);
    QFETCH(bool, forward);
    m_tab = showWaybillTab(m_fixture);
    QVERIFY(waitForList(currentPage(*m_tab)->tableview()));
    // Every button except the last is tapped and left to finish loading, so the last tap starts
    // from a settled page.
    for (int i = 0; i < buttons.size() - 1; ++i) {
        QVERIFY(harness::tapName(buttons.at(i)));
        QVERIFY(waitForList(currentPage(*m_tab)->tableview()));
    }
    // With animations running, the new page starts on the side it slides in from.
    const double previousScale = kit::Animation::timeScale();
    // A time scale of 1 makes the page switch actually animate, so the new page's starting x can
    // be read while it moves.
    kit::Animation::setTimeScale(1);
    QVERIFY(harness::tapName(buttons.last()));
    // x is read right after the tap: positive means the page comes in from the right (forward),
    // negative means it comes from the left.
    const int startX = currentPage(*m_tab)->view()->x();
    QVERIFY(harness::waitFor([&] { return !m_tab->pageVc->isTransitioning(); }));
    // Puts back the scale the harness used, once the transition has ended.
    kit::Animation::setTimeScale(previousScale);
    QCOMPARE(startX > 0, forward);
    QCOMPARE(startX < 0, !forward);
    // Only the button tapped last is checked, and only it ignores touches; the other two take
    // touches again.
    for (const char *name : {"DaiyunshuBtn", "GenzongzhongBtn", "YiwanchengBtn"}) {
        auto *button = qobject_cast<QPushButton *>(harness::findByName(QLatin1String(name)));
        QCOMPARE(button->isChecked(), buttons.last() == QLatin1String(name));
        QCOMPARE(button->testAttribute(Qt::WA_TransparentForMouseEvents), buttons.last() == QLatin1String(name));
    }
    QVERIFY(waitForList(currentPage(*m_tab)->tableview()));
}

std::shared_ptr<OrderBillsViewController> TestWaybillLists::showOrders(const QString &title)
{
    m_tab = showWaybillTab(m_fixture);
    waitForList(currentPage(*m_tab)->tableview());
    m_server.clearJournal();
    auto orders = std::make_shared<OrderBillsViewController>();
    orders->setTitleStr(title);
    orders->setTs_no(QStringLiteral("TS1"));
    m_tab->navigationController()->pushViewController(orders, false);
    return orders;
}

void TestWaybillLists::ordersRequestAndReplyShapes_data()
{
    // title picks the status sent with the request, as on the state pages. rows and alert are what
    // each reply body must produce.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("alert");
    // Only this shape, an object result holding an order list, produces rows.
    const QByteArray two = R"({"code":1,"result":{"order":[{"order_no":"DD1"},{"order_no":"DD2"}]}})";
    QTest::newRow("orders") << "待运输"
                            << "待接收" << two << 2 << false;
    QTest::newRow("orders of a travelling waybill") << "跟踪中"
                                                    << "已运输" << two << 2 << false;
    QTest::newRow("orders of a completed waybill") << "已完成"
                                                   << "已到货" << two << 2 << false;
    // With code 1 but any other result shape (array, text, number, or order that is not a list)
    // the screen shows no rows and no alert.
    QTest::newRow("code 1, array") << "待运输"
                                   << "待接收" << QByteArray(R"({"code":1,"result":[{"order_no":"DD1"}]})") << 0
                                   << false;
    QTest::newRow("code 1, text") << "待运输"
                                  << "待接收" << QByteArray(R"({"code":1,"result":"order"})") << 0 << false;
    QTest::newRow("code 1, number") << "待运输"
                                    << "待接收" << QByteArray(R"({"code":1,"result":7})") << 0 << false;
    QTest::newRow("code 1, order not a list")
        << "待运输"
        << "待接收" << QByteArray(R"({"code":1,"result":{"order":"DD1"}})") << 0 << false;
    // A refusal shows the fixed network message under a title, not the service's text, just as a
    // body that is not JSON does.
    QTest::newRow("refused with a message")
        << "待运输"
        << "待接收" << QByteArray(R"({"code":0,"result":"运单不存在"})") << 0 << true;
    QTest::newRow("not JSON") << "待运输"
                              << "待接收" << QByteArray("<html>502</html>") << 0 << true;
}

// Sends each reply as raw bytes, so malformed bodies such as the HTML one reach the reply parser
// unchanged.
void TestWaybillLists::ordersRequestAndReplyShapes()
{
    QFETCH(QString, title);
    QFETCH(QString, status);
    QFETCH(QByteArray, reply);
    QFETCH(int, rows);
    QFETCH(bool, alert);
    m_server.scriptReply(kOrders, ScriptedReply::raw(reply));
    const auto orders = showOrders(title);
    QVERIFY(harness::waitForRequests(m_server, kOrders, 1));
    QVERIFY(waitForList(orders->tableview()));
    // The orders request carries the waybill number TS1 in addition to the state fields used by
    // the list pages.
    QCOMPARE(lastFields(m_server, kOrders),
             driverBody({{"status", status}, {"pagesize", "10"}, {"page", "1"}, {"ts_no", "TS1"}}));
    QCOMPARE(orders->navigationItem()->title(), title);
    QCOMPARE(orders->dataArray().size(), rows);
    // In every case listed here, including the two-order reply, the footer stays hidden.
    QVERIFY(orders->tableview()->refreshFooter()->isHidden());
    if (alert) {
        QCOMPARE(harness::waitForAlertMessage(), QStringLiteral("网络出错，请重新请求。"));
        QCOMPARE(harness::visibleAlert()->alertTitle(), QStringLiteral("提示"));
    } else {
        QVERIFY(harness::waitUntilQuiet());
        QVERIFY(harness::visibleAlert() == nullptr);
    }
    if (rows > 0)
        QCOMPARE(orders->tableview()->rectForRowAtIndexPath({0, 0}).height(),
                 kit::Screen::height() * (title == "已完成" ? 490.0 : 480.0) / 2208.0);
    harness::saveScreenshot("waybill_lists", "orders_" + QString::fromUtf8(QTest::currentDataTag()));
}

void TestWaybillLists::callSheet_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QVariant>("customTel");
    // customTel and receiverTel are the stored numbers; dialled is what the dialer must record
    // after the sheet closes.
    QTest::addColumn<QVariant>("receiverTel"); // invalid: absent from the record
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("dialled");
    // Blanks inside a number are removed before it is dialled.
    QTest::newRow("shipper with blanks") << "待运输" << QVariant("138 0571 2233") << QVariant("13900000002") << "发货方"
                                         << QStringList{"13805712233"};
    // The extension mark and its digits become a tel: ";ext=" suffix, and the blank in the number
    // is removed.
    QTest::newRow("consignee with an extension: the tel: extension")
        << "跟踪中" << QVariant("0571-86021234") << QVariant("025-8447 1902 转8") << "收货方"
        << QStringList{"025-84471902;ext=8"};
    // When a field holds two numbers separated by a slash, only the first is dialled.
    QTest::newRow("shipper with two numbers: the first")
        << "待运输" << QVariant("0571-86021234/13912345678") << QVariant("13900000002") << "发货方"
        << QStringList{"0571-86021234"};
    QTest::newRow("completed order") << "已完成" << QVariant("13800000001") << QVariant("13900000002") << "发货方"
                                     << QStringList{"13800000001"};
    // An empty number and a missing number both dial nothing, as does cancelling the sheet.
    QTest::newRow("empty number") << "待运输" << QVariant("") << QVariant("13900000002") << "发货方" << QStringList();
    QTest::newRow("absent number") << "待运输" << QVariant("13800000001") << QVariant() << "收货方" << QStringList();
    QTest::newRow("cancel") << "待运输" << QVariant("13800000001") << QVariant("13900000002") << "取消"
                            << QStringList();
}

void TestWaybillLists::callSheet()
{
    QFETCH(QString, title);
    QFETCH(QVariant, customTel);
    QFETCH(QVariant, receiverTel);
    QFETCH(QString, choice);
    QFETCH(QStringList, dialled);
    // One order is scripted. receiverTel is passed as a QVariant so that orderRow can leave the
    // key out; customTel is always passed as a string.
    m_server.scriptReply(
        kOrders, ScriptedReply::envelope(QVariantMap{
                     {"code", 1},
                     {"result", QVariantMap{{"order", QVariantList{orderRow(customTel.toString(), receiverTel)}}}}}));
    const auto orders = showOrders(title);
    QVERIFY(harness::waitFor([&] { return orders->dataArray().size() == 1; }));
    QVERIFY(waitForList(orders->tableview()));
    // The sheet always offers the same three actions in the same order, whatever numbers the order
    // holds.
    QVERIFY(harness::tapName("callButton"));
    kit::AlertController *sheet = harness::waitForAlert();
    QVERIFY(sheet);
    QCOMPARE(sheet->preferredStyle(), kit::AlertController::Style::ActionSheet);
    QCOMPARE(harness::actionTitles(sheet), (QStringList{"发货方", "收货方", "取消"}));
    QVERIFY(sheet->tapActionWithTitle(choice));
    // The choice is acted on once the sheet has gone, so the dialer is read only after that.
    QVERIFY(harness::waitFor([] { return harness::visibleAlert() == nullptr; }));
    QCOMPARE(m_doubles.dialer->dialledNumbers(), dialled);
}

void TestWaybillLists::rowsOpenOrdersAndDetails_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    // detail is the class name of the screen that an order row of this state opens.
    QTest::addColumn<QString>("detail");
    QTest::newRow("待运输") << "DaiyunshuBtn"
                            << "待运输"
                            << "DaiyunshuDetailViewController";
    QTest::newRow("跟踪中") << "GenzongzhongBtn"
                            << "跟踪中"
                            << "OrderdetailViewController";
    QTest::newRow("已完成") << "YiwanchengBtn"
                            << "已完成"
                            << "YiwanchengDetailViewController";
}

// A waybill row opens its orders; an order row opens the detail of its state with the order; back on the
// tab root, the page asks for page 1 again.
void TestWaybillLists::rowsOpenOrdersAndDetails()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, detail);
    m_tab = showWaybillTab(m_fixture);
    QVERIFY(waitForList(currentPage(*m_tab)->tableview()));
    // The first state's page is already showing, so only the other two states need a tap.
    if (button != "DaiyunshuBtn")
        QVERIFY(harness::tapName(button));
    DaiyunshuViewController *page = currentPage(*m_tab);
    QVERIFY(waitForList(page->tableview()));
    // Keeps the first row's number so it can be compared with what the orders screen receives.
    const QString tsNo = page->dataArray().first().ts_no;
    // Calls the row-selection handler directly, the same path a tap on the first row takes.
    page->didSelectRowAtIndexPath(page->tableview(), {0, 0});
    kit::NavigationController *navigation = m_tab->navigationController();
    QVERIFY(
        harness::waitFor([&] { return qobject_cast<OrderBillsViewController *>(navigation->topViewController()); }));
    auto *orders = qobject_cast<OrderBillsViewController *>(navigation->topViewController());
    // The orders screen receives the tapped row's waybill number and the state's own title.
    QCOMPARE(orders->ts_no, tsNo);
    QCOMPARE(orders->titleStr, title);
    QVERIFY(orders->hidesBottomBarWhenPushed());
    QVERIFY(harness::waitFor([&] { return !orders->dataArray().isEmpty(); }));
    QVERIFY(waitForList(orders->tableview()));
    harness::saveScreenshot("waybill_lists", "orders_of_" + title);
    const QString orderNo = orders->dataArray().first().order_no;
    orders->didSelectRowAtIndexPath(orders->tableview(), {0, 0});
    // The detail screen is recognised by the class name its meta-object reports, compared with the
    // name in the data row.
    QVERIFY(harness::waitFor([&] {
        return navigation->topViewController() != orders
               && QLatin1String(navigation->topViewController()->metaObject()->className()) == detail;
    }));
    // Waits out a push that is still animating before the detail's contents are read.
    QVERIFY(!navigation->isTransitioning() || harness::waitFor([&] { return !navigation->isTransitioning(); }));
    // Only DaiyunshuDetailViewController's model is read directly; for the other detail screens,
    // the order number must appear as drawn text.
    if (auto *awaiting = qobject_cast<DaiyunshuDetailViewController *>(navigation->topViewController()))
        QCOMPARE(awaiting->model.order_no, orderNo);
    else
        QVERIFY(harness::findByText(orderNo));
    // Clearing the journal here means only requests made by the two pops are counted.
    m_server.clearJournal();
    // The first pop returns to the orders screen. The second pop returns to the tab root, which
    // asks for page 1 of its list again.
    navigation->popViewControllerAnimated(false);
    QCOMPARE(navigation->topViewController(), static_cast<kit::ViewController *>(orders));
    navigation->popViewControllerAnimated(false);
    QVERIFY(harness::waitForRequests(m_server, kList, 1));
    QCOMPARE(lastFields(m_server, kList).value("page").toString(), QStringLiteral("1"));
    // The orders list is not asked again when a detail closes.
    QVERIFY(harness::requestsOf(m_server, kOrders).isEmpty());
}

LUMETRA_TEST_MAIN(TestWaybillLists)
#include "tst_waybilllists.moc"
