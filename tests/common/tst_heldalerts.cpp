// A screen's alerts while it is out of the driver's view: held until it is shown again, one after another, told once
// each; and nothing of a screen that has closed.
#include "common/PlainAlert.h"
#include "harness/Harness.h"
#include "harness/TestMain.h"
#include "kit/controllers/AlertController.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/PageViewController.h"
#include "kit/controllers/TabBarController.h"
#include "kit/controllers/Window.h"

using kit::NavigationController;
using kit::ViewController;

namespace {

enum class OutOfView { OtherTab, PushedOver, PresentedOver, PageTurnedAway };

// A tab bar with a stack on each tab; the screen under test is the first tab's root, or the first page of a pager
// there.
struct Frame
{
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::shared_ptr<kit::PageViewController> pager;
    std::shared_ptr<NavigationController> nav;
    std::shared_ptr<kit::TabBarController> tabs = std::make_shared<kit::TabBarController>();
    std::shared_ptr<ViewController> over = std::make_shared<ViewController>();
    std::shared_ptr<ViewController> otherPage = std::make_shared<ViewController>();

    explicit Frame(OutOfView way)
    {
        if (way == OutOfView::PageTurnedAway) {
            pager = std::make_shared<kit::PageViewController>();
            pager->setViewControllers({screen}, kit::PageViewController::NavigationDirection::Forward, false);
        }
        nav = std::make_shared<NavigationController>(pager ? std::static_pointer_cast<ViewController>(pager) : screen);
        tabs->setViewControllers({nav, std::make_shared<NavigationController>(std::make_shared<ViewController>())});
    }

    void leave(OutOfView way)
    {
        switch (way) {
        case OutOfView::OtherTab:
            tabs->tapTab(1);
            break;
        case OutOfView::PushedOver:
            nav->pushViewController(over, false);
            break;
        case OutOfView::PresentedOver:
            tabs->presentViewController(over, false);
            break;
        case OutOfView::PageTurnedAway:
            pager->setViewControllers({otherPage}, kit::PageViewController::NavigationDirection::Forward, false);
            break;
        }
    }

    void comeBack(OutOfView way)
    {
        switch (way) {
        case OutOfView::OtherTab:
            tabs->tapTab(0);
            break;
        case OutOfView::PushedOver:
            nav->popViewControllerAnimated(false);
            break;
        case OutOfView::PresentedOver:
            over->dismissViewControllerAnimated(false);
            break;
        case OutOfView::PageTurnedAway:
            pager->setViewControllers({screen}, kit::PageViewController::NavigationDirection::Reverse, false);
            break;
        }
    }
};

// The message of the alert drawn on top, after waiting for one.
QString shownMessage()
{
    kit::AlertController *alert = harness::waitForAlert();
    return alert && harness::findByText(alert->message()) ? alert->message() : QString();
}

} // namespace

Q_DECLARE_METATYPE(OutOfView)

class TestHeldAlerts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { HARNESS_REQUIRE_CJK_FONT(); }
    void cleanup() { QCoreApplication::processEvents(); }
    void heldAlertsShownInTurnWhenBack_data();
    void heldAlertsShownInTurnWhenBack();
    void heldAlertsOfAClosedScreenOnlyClose();
};

void TestHeldAlerts::heldAlertsShownInTurnWhenBack_data()
{
    QTest::addColumn<OutOfView>("way");
    QTest::newRow("another tab shown") << OutOfView::OtherTab;
    QTest::newRow("a screen pushed over it") << OutOfView::PushedOver;
    QTest::newRow("a screen presented over its tabs") << OutOfView::PresentedOver;
    QTest::newRow("its page turned away") << OutOfView::PageTurnedAway;
}

// Two refusals told while the screen is out of view: nothing shows meanwhile; back on view, the first, then once it
// is closed the second, each closing block once.
void TestHeldAlerts::heldAlertsShownInTurnWhenBack()
{
    QFETCH(OutOfView, way);
    Frame frame(way);
    harness::TestWindow window(frame.tabs);
    frame.leave(way);
    QStringList closed;
    presentPlainAlert(frame.screen.get(), QStringLiteral("第一条"), [&closed] { closed << QStringLiteral("第一条"); });
    presentPlainAlert(frame.screen.get(), QStringLiteral("第二条"), [&closed] { closed << QStringLiteral("第二条"); });
    QTest::qWait(100);
    QVERIFY(!harness::visibleAlert());
    QVERIFY(closed.isEmpty());

    frame.comeBack(way);
    QCOMPARE(shownMessage(), QStringLiteral("第一条"));
    QVERIFY(closed.isEmpty());
    QVERIFY(harness::tapText(QStringLiteral("确定")));
    QTRY_COMPARE(closed, QStringList{QStringLiteral("第一条")});
    QCOMPARE(shownMessage(), QStringLiteral("第二条"));
    QVERIFY(harness::tapText(QStringLiteral("确定")));
    QTRY_COMPARE(closed, (QStringList{QStringLiteral("第一条"), QStringLiteral("第二条")}));
    QTest::qWait(100);
    QVERIFY(!harness::visibleAlert());
}

// A screen that closes while it holds alerts shows none of them, and each closing block still runs once.
void TestHeldAlerts::heldAlertsOfAClosedScreenOnlyClose()
{
    auto root = std::make_shared<ViewController>();
    auto screen = std::make_shared<ViewController>();
    auto nav = std::make_shared<NavigationController>(root);
    harness::TestWindow window(nav);
    nav->pushViewController(screen, false);
    nav->pushViewController(std::make_shared<ViewController>(), false);
    int closed = 0;
    presentPlainAlert(screen.get(), QStringLiteral("第一条"), [&closed] { ++closed; });
    presentPlainAlert(screen.get(), QStringLiteral("第二条"), [&closed] { ++closed; });
    nav->popToRootViewControllerAnimated(false);
    screen.reset();
    QTRY_COMPARE(closed, 2);
    QTest::qWait(100);
    QVERIFY(!harness::visibleAlert());
    QCOMPARE(closed, 2);
}

LUMETRA_TEST_MAIN(TestHeldAlerts)
#include "tst_heldalerts.moc"
