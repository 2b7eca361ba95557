// The list screen over the core: a list of the user's own asks nothing while nobody is logged in, a
// one-page list has no footer, a list whose pages go above (a chat thread) shows the newest page at
// the bottom, inserts older pages above without moving what is in view, and reloads the newest page on
// a pull-up, and a page lost while the list was out of view is asked again once it is back.
#include "harness/Harness.h"
#include "harness/Login.h"
#include "harness/PagedListFixture.h"
#include "harness/ScreenFixture.h"
#include "harness/TestMain.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/TabBarController.h"
#include "kit/device/PhotoGridViewController.h"
#include "kit/views/RefreshFooter.h"
#include "kit/views/RefreshHeader.h"
#include "kit/views/TableView.h"

using harness::kPageAction;
using standin::ScriptedReply;

Q_DECLARE_METATYPE(standin::ScriptedReply)

namespace {

const QString kServerError = QStringLiteral("服务器错误。。。");

enum class Away { OtherTab, PushedOver, PresentedOver, PhotoGridOver };

QVariantMap pageBody(int page, const QString &lastId = QString())
{
    QVariantMap body{{QStringLiteral("page"), QString::number(page)}};
    if (page > 1) {
        body.insert(QStringLiteral("action"), QStringLiteral("next"));
        body.insert(QStringLiteral("last_id"), lastId);
    }
    return body;
}

} // namespace

Q_DECLARE_METATYPE(Away)

class TestListScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void userListAsksOnlyWhenLoggedIn_data();
    void userListAsksOnlyWhenLoggedIn();
    void onePageHasNoFooter();
    void pagesAboveNewestAtBottom_data();
    void pagesAboveNewestAtBottom();
    void pagesAboveOlderPageKeepsRowsInView();
    void pagesAbovePullUpSupersedesOlderPage();
    void pagesAboveOlderPageLostIsAskedAgain();
    void pageLostOutOfViewIsAskedAgainWhenBack_data();
    void pageLostOutOfViewIsAskedAgainWhenBack();
    void backOnViewAsksNothingMore_data();
    void backOnViewAsksNothingMore();
    void failureNeverToldOverACover_data();
    void failureNeverToldOverACover();

private:
    // Opens a list screen with `options` and pages of `pageSize` (of the user's own, if `ofUser`) over page 1
    // `reply`, and waits for that page's answer.
    void open(const ListOptions &options, const ScriptedReply &reply, int pageSize = 10, bool ofUser = false);
    QVariantMap lastRequest() const { return harness::requestsOf(m_fixture.server, kPageAction).last().fields; }
    int pageRequests() const { return int(harness::requestsOf(m_fixture.server, kPageAction).size()); }
    void waitUntilLoaded() const
    {
        QVERIFY(harness::waitFor([this] { return !m_screen->list().isLoading(); }));
    }
    QStringList titles() const;
    // Opens a list screen of pages of ten over page 1 `reply` at the root of the first of two tabs.
    void openInTabs(const ScriptedReply &reply);
    // Takes the list out of the user's view, or brings it back, the way `away` says.
    void leave(Away away);
    void comeBack(Away away);
    // Whether the row titled `title` is drawn, scrolled into view first.
    bool rowDrawn(const QString &title) const;
    // Where the row titled `title` sits in the table's frame.
    qreal onScreenTop(const QString &title) const;

    harness::ScreenFixture m_fixture;
    std::shared_ptr<harness::PagedListScreen> m_screen;
    std::shared_ptr<kit::TabBarController> m_tabs;
    std::shared_ptr<kit::ViewController> m_over;
};

void TestListScreen::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    m_fixture.start({});
}

void TestListScreen::init()
{
    m_fixture.beginTest();
    harness::logIn();
}

void TestListScreen::cleanup()
{
    HARNESS_VERIFY_NO_SECRETS(m_fixture.finishTest());
    m_fixture.setRoot(nullptr);
    m_screen.reset();
    m_tabs.reset();
    m_over.reset();
    harness::settleScreens();
}

void TestListScreen::cleanupTestCase() { m_fixture.stop(); }

void TestListScreen::open(const ListOptions &options, const ScriptedReply &reply, int pageSize, bool ofUser)
{
    m_fixture.server.scriptReply(kPageAction, reply);
    m_screen = std::make_shared<harness::PagedListScreen>(pageSize, options, ofUser);
    m_fixture.setRoot(m_screen);
    waitUntilLoaded();
}

void TestListScreen::openInTabs(const ScriptedReply &reply)
{
    // An earlier test's toast gone first: none may show while the list is out of view.
    QVERIFY(harness::waitFor([] { return harness::toastText().isEmpty(); }));
    m_fixture.server.scriptReply(kPageAction, reply);
    m_screen = std::make_shared<harness::PagedListScreen>();
    m_tabs = std::make_shared<kit::TabBarController>();
    m_tabs->setViewControllers({std::make_shared<kit::NavigationController>(m_screen),
                                std::make_shared<kit::NavigationController>(std::make_shared<kit::ViewController>())});
    m_over = std::make_shared<kit::ViewController>();
    m_fixture.setRoot(m_tabs);
    waitUntilLoaded();
}

void TestListScreen::leave(Away away)
{
    switch (away) {
    case Away::OtherTab:
        m_tabs->tapTab(1);
        break;
    case Away::PushedOver:
        m_screen->navigationController()->pushViewController(m_over, false);
        break;
    case Away::PresentedOver:
        m_tabs->presentViewController(m_over, false);
        break;
    case Away::PhotoGridOver:
        kit::PhotoGridViewController::presentFor(m_tabs.get(), {.title = QStringLiteral("相册")},
                                                 [](const QStringList &) {});
        break;
    }
}

void TestListScreen::comeBack(Away away)
{
    switch (away) {
    case Away::OtherTab:
        m_tabs->tapTab(0);
        break;
    case Away::PushedOver:
        m_screen->navigationController()->popViewControllerAnimated(false);
        break;
    case Away::PresentedOver:
        m_over->dismissViewControllerAnimated(false);
        break;
    case Away::PhotoGridOver:
        // The grid covers the list without taking its appearance: nothing tells the list it is shown again but
        // the cover closing.
        m_tabs->dismissViewControllerAnimated(false);
        break;
    }
}

bool TestListScreen::rowDrawn(const QString &title) const
{
    const int row = int(titles().indexOf(title));
    if (row < 0)
        return false;
    m_screen->table()->scrollToRowAtIndexPath({0, row}, kit::TableView::ScrollPosition::Middle, false);
    return harness::findByText(title) != nullptr;
}

QStringList TestListScreen::titles() const
{
    QStringList shown;
    for (const harness::FixtureRow &row : m_screen->dataArray())
        shown << row.title;
    return shown;
}

qreal TestListScreen::onScreenTop(const QString &title) const
{
    const int row = int(titles().indexOf(title));
    return m_screen->table()->rectForRowAtIndexPath({0, row}).top() - m_screen->table()->contentOffset().y();
}

void TestListScreen::userListAsksOnlyWhenLoggedIn_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("rows");
    QTest::newRow("logged in") << true << 1 << 10;
    QTest::newRow("nobody logged in") << false << 0 << 0;
}

// Nobody logged in: nothing is sent, the list shows an empty page and its controls come to rest.
void TestListScreen::userListAsksOnlyWhenLoggedIn()
{
    QFETCH(bool, loggedIn);
    QFETCH(int, requests);
    QFETCH(int, rows);
    if (!loggedIn)
        harness::logOut();
    open({}, ScriptedReply::envelope(harness::pageOfRows(1, 10)), 10, true);
    QVERIFY(harness::waitFor(harness::noRequestPending));
    QCOMPARE(pageRequests(), requests);
    QCOMPARE(m_screen->table()->numberOfRowsInSection(0), rows);
    QVERIFY(!m_screen->list().header()->isRefreshing());
    QCOMPARE(m_screen->list().footer()->isHidden(), !loggedIn);
    QCOMPARE(harness::toasts(), QStringList());
    harness::saveScreenshot(QStringLiteral("listscreen"), QStringLiteral("user-list-") + QTest::currentDataTag());
}

void TestListScreen::onePageHasNoFooter()
{
    open({.mode = PagedListCore::Mode::OnePage}, ScriptedReply::envelope(harness::pageOfRows(1, 10)));
    QVERIFY(!m_screen->list().footer());
    QCOMPARE(m_screen->table()->numberOfRowsInSection(0), 10);
    harness::pullUp(m_screen->table());
    QCOMPARE(pageRequests(), 1);

    harness::scriptPage(m_fixture.server, 21, 2);
    harness::pullDown(m_screen->table());
    QVERIFY(harness::waitForRequests(m_fixture.server, kPageAction, 2));
    waitUntilLoaded();
    QCOMPARE(lastRequest(), pageBody(1));
    QCOMPARE(titles(), (QStringList{QStringLiteral("第 21 行"), QStringLiteral("第 22 行")}));
}

void TestListScreen::pagesAboveNewestAtBottom_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("header");
    QTest::newRow("full page") << 10 << true;
    QTest::newRow("short page") << 9 << false;
}

// A reply lists the newest message first; the newest shows at the bottom, in view; only a full page
// lets the user pull for older ones.
void TestListScreen::pagesAboveNewestAtBottom()
{
    QFETCH(int, count);
    QFETCH(bool, header);
    open({.mode = PagedListCore::Mode::PagesAbove}, ScriptedReply::envelope(harness::pageOfRows(1, count)));
    QCOMPARE(lastRequest(), pageBody(1));
    QCOMPARE(titles().constFirst(), QStringLiteral("第 %1 行").arg(count));
    QCOMPARE(titles().constLast(), QStringLiteral("第 1 行"));
    QTRY_VERIFY(!m_screen->table()->isMoving());
    QCOMPARE(m_screen->table()->contentOffset(), m_screen->table()->maximumContentOffset());
    QVERIFY(harness::findByText(QStringLiteral("第 1 行")));
    QCOMPARE(!m_screen->list().header()->isHidden(), header);
    QVERIFY(!m_screen->list().footer()->isHidden());
    QVERIFY(!m_screen->list().footer()->isRefreshing());
    harness::saveScreenshot(QStringLiteral("listscreen"), QStringLiteral("pages-above-") + QTest::currentDataTag());
}

// A pull-down at the top asks for the next older page, which goes above; the rows that were in view
// stay where they were. Pages of 20 rows are taller than the screen.
void TestListScreen::pagesAboveOlderPageKeepsRowsInView()
{
    open({.mode = PagedListCore::Mode::PagesAbove}, ScriptedReply::envelope(harness::pageOfRows(1, 20)), 20);
    harness::scriptPage(m_fixture.server, 21, 20, 300);
    harness::pullDown(m_screen->table());
    QVERIFY(harness::waitForRequests(m_fixture.server, kPageAction, 2));
    QCOMPARE(lastRequest(), pageBody(2, QStringLiteral("r20")));
    QTRY_VERIFY(!m_screen->table()->isMoving());
    const qreal before = onScreenTop(QStringLiteral("第 20 行"));

    waitUntilLoaded();
    QCOMPARE(titles().size(), 40);
    QCOMPARE(titles().constFirst(), QStringLiteral("第 40 行"));
    QCOMPARE(titles().at(19), QStringLiteral("第 21 行"));
    QCOMPARE(titles().at(20), QStringLiteral("第 20 行"));
    QCOMPARE(qRound(onScreenTop(QStringLiteral("第 20 行"))), qRound(before));
    QVERIFY(harness::findByText(QStringLiteral("第 20 行")));
    QVERIFY(!m_screen->list().header()->isRefreshing());
    QCOMPARE(m_screen->list().page(), 2);
    harness::saveScreenshot(QStringLiteral("listscreen"), QStringLiteral("pages-above-older-page"));
}

// A pull-up at the bottom empties the thread and asks for the newest page; an older page still on its
// way is dropped when it comes.
void TestListScreen::pagesAbovePullUpSupersedesOlderPage()
{
    open({.mode = PagedListCore::Mode::PagesAbove}, ScriptedReply::envelope(harness::pageOfRows(1, 10)));
    harness::scriptPage(m_fixture.server, 11, 10, 500);
    harness::scriptPage(m_fixture.server, 101, 10, 100);
    harness::pullDown(m_screen->table());
    QVERIFY(harness::waitForRequests(m_fixture.server, kPageAction, 2));
    QTRY_VERIFY(!m_screen->table()->isMoving());

    harness::pullUp(m_screen->table());
    QVERIFY(harness::waitForRequests(m_fixture.server, kPageAction, 3));
    QCOMPARE(lastRequest(), pageBody(1));
    QVERIFY(!m_screen->list().header()->isRefreshing());
    QVERIFY(harness::waitFor(harness::noRequestPending));
    QCOMPARE(titles().size(), 10);
    QCOMPARE(titles().constLast(), QStringLiteral("第 101 行"));
    QCOMPARE(m_screen->list().page(), 1);
    QVERIFY(!m_screen->list().footer()->isRefreshing());
}

// An older page lost in transport is asked for again by the next pull-down; the thread keeps its rows.
void TestListScreen::pagesAboveOlderPageLostIsAskedAgain()
{
    open({.mode = PagedListCore::Mode::PagesAbove}, ScriptedReply::envelope(harness::pageOfRows(1, 10)));
    m_fixture.server.scriptReply(kPageAction, ScriptedReply::status(500));
    harness::pullDown(m_screen->table());
    QVERIFY(harness::waitForRequests(m_fixture.server, kPageAction, 2));
    waitUntilLoaded();
    QCOMPARE(m_screen->list().page(), 1);
    QCOMPARE(titles().size(), 10);
    QVERIFY(harness::waitFor([] { return !harness::toasts().isEmpty(); }));
    QCOMPARE(harness::toasts(), QStringList{QStringLiteral("服务器错误。。。")});

    harness::scriptPage(m_fixture.server, 11, 10);
    QTRY_VERIFY(!m_screen->table()->isMoving());
    harness::pullDown(m_screen->table());
    QVERIFY(harness::waitForRequests(m_fixture.server, kPageAction, 3));
    QCOMPARE(lastRequest(), pageBody(2, QStringLiteral("r10")));
    waitUntilLoaded();
    QCOMPARE(titles().size(), 20);
}

void TestListScreen::pageLostOutOfViewIsAskedAgainWhenBack_data()
{
    QTest::addColumn<Away>("away");
    QTest::addColumn<bool>("nextPage");
    QTest::addColumn<bool>("lostAgain"); // the new try, on view, is lost too
    QTest::newRow("first page, another tab shown") << Away::OtherTab << false << false;
    QTest::newRow("first page, a screen pushed over it") << Away::PushedOver << false << false;
    QTest::newRow("first page, a screen presented over its tabs") << Away::PresentedOver << false << false;
    QTest::newRow("first page, the photo grid over its tabs") << Away::PhotoGridOver << false << false;
    QTest::newRow("next page, another tab shown") << Away::OtherTab << true << false;
    QTest::newRow("first page lost again, on view") << Away::PresentedOver << false << true;
}

// A load begun out of view (a tab's root rebuilt under the login screen) and lost in transport says nothing there;
// back on view, the list asks for that page again as a pull would, and tells of its loss only if it is lost again.
void TestListScreen::pageLostOutOfViewIsAskedAgainWhenBack()
{
    QFETCH(Away, away);
    QFETCH(bool, nextPage);
    QFETCH(bool, lostAgain);
    openInTabs(ScriptedReply::envelope(harness::pageOfRows(1, 10)));
    leave(away);
    m_fixture.server.scriptReply(kPageAction, ScriptedReply::status(502));
    if (nextPage)
        m_screen->list().footer()->beginRefreshing();
    else
        m_screen->list().beginRefreshing();
    QVERIFY(harness::waitForRequests(m_fixture.server, kPageAction, 2));
    waitUntilLoaded();
    QCOMPARE(harness::toastText(), QString());

    if (lostAgain)
        m_fixture.server.scriptReply(kPageAction, ScriptedReply::status(502));
    else
        harness::scriptPage(m_fixture.server, nextPage ? 11 : 101, 10);
    comeBack(away);
    QVERIFY(harness::waitForRequests(m_fixture.server, kPageAction, 3));
    QCOMPARE(lastRequest(), nextPage ? pageBody(2, QStringLiteral("r10")) : pageBody(1));
    waitUntilLoaded();
    if (lostAgain) {
        QVERIFY(harness::waitFor([] { return !harness::toasts().isEmpty(); }));
        QCOMPARE(harness::toasts(), QStringList{kServerError});
        QCOMPARE(m_screen->table()->numberOfRowsInSection(0), 0);
    } else {
        QVERIFY(rowDrawn(nextPage ? QStringLiteral("第 20 行") : QStringLiteral("第 110 行")));
        QCOMPARE(titles().size(), nextPage ? 20 : 10);
        QCOMPARE(harness::toasts(), QStringList());
    }
    QCOMPARE(pageRequests(), 3);
    harness::saveScreenshot(QStringLiteral("listscreen"), QStringLiteral("back-on-view-") + QTest::currentDataTag());
}

void TestListScreen::backOnViewAsksNothingMore_data()
{
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<bool>("leaveFirst");    // the page is asked for out of view, else on view before leaving
    QTest::addColumn<bool>("onItsWay");      // the list comes back before the page's answer
    QTest::addColumn<QStringList>("toasts"); // what the user was told
    QTest::newRow("an empty page answered out of view")
        << ScriptedReply::envelope(harness::pageOfRows(1, 0)) << true << false << QStringList();
    QTest::newRow("lost on view, told, then left")
        << ScriptedReply::status(502) << false << false << QStringList{kServerError};
    QTest::newRow("still on its way when back")
        << ScriptedReply::envelope(harness::pageOfRows(1, 10)).delayed(1000) << true << true << QStringList();
}

// Only a page lost unseen is asked again: one answered, one whose loss was told, one still coming are left as they
// are, whatever the list shows.
void TestListScreen::backOnViewAsksNothingMore()
{
    QFETCH(ScriptedReply, reply);
    QFETCH(bool, leaveFirst);
    QFETCH(bool, onItsWay);
    QFETCH(QStringList, toasts);
    openInTabs(ScriptedReply::envelope(harness::pageOfRows(1, 10)));
    if (leaveFirst)
        leave(Away::OtherTab);
    m_fixture.server.scriptReply(kPageAction, reply);
    m_screen->list().beginRefreshing();
    QVERIFY(harness::waitForRequests(m_fixture.server, kPageAction, 2));
    if (!onItsWay) {
        waitUntilLoaded();
        QVERIFY(harness::waitFor([&toasts] { return harness::toasts().size() == toasts.size(); }));
    }
    if (!leaveFirst)
        leave(Away::OtherTab);

    comeBack(Away::OtherTab);
    waitUntilLoaded();
    QVERIFY(harness::waitFor(harness::noRequestPending));
    QCOMPARE(pageRequests(), 2);
    QCOMPARE(harness::toasts(), toasts);
}

void TestListScreen::failureNeverToldOverACover_data()
{
    QTest::addColumn<bool>("grid"); // the album's grid presented over the list, else a screen pushed over it
    QTest::newRow("the photo grid over it") << true;
    QTest::newRow("a screen sliding over it") << false;
}

// A list's page lost in transport says nothing over what covers the list, though the list is still drawn under it:
// not over the photo grid, nor over a screen pushed over it while that one still slides in.
void TestListScreen::failureNeverToldOverACover()
{
    QFETCH(bool, grid);
    openInTabs(ScriptedReply::envelope(harness::pageOfRows(1, 10)));
    harness::RealSpeedAnimations realSpeed;
    if (grid)
        kit::PhotoGridViewController::presentFor(m_tabs.get(), {.title = QStringLiteral("相册")},
                                                 [](const QStringList &) {});
    else
        m_screen->navigationController()->pushViewController(m_over, true);
    m_fixture.server.scriptReply(kPageAction, ScriptedReply::status(502));
    m_screen->list().beginRefreshing();
    QVERIFY(harness::waitForRequests(m_fixture.server, kPageAction, 2));
    waitUntilLoaded();
    QVERIFY(harness::waitForQueuedWork());
    QCOMPARE(harness::toasts(), QStringList());
}

LUMETRA_TEST_MAIN(TestListScreen)
#include "tst_listscreen.moc"
