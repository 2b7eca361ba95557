// A screen's alerts while it is out of the driver's view: held until it is shown again, one after another, told once
// each; one asked while another alert or sheet is up waits for it; and nothing of a screen that has closed.
#include "common/PlainAlert.h"
#include "harness/Harness.h"
#include "harness/TestMain.h"
#include "kit/controllers/AlertController.h"
#include "kit/controllers/AlertSlot.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/PageViewController.h"
#include "kit/controllers/TabBarController.h"
#include "kit/controllers/Window.h"
#include "kit/device/PhotoGridViewController.h"

using kit::NavigationController;
using kit::ViewController;

namespace {

enum class OutOfView { OtherTab, PushedOver, PresentedOver, PageTurnedAway, PhotoGridOver };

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
    std::weak_ptr<kit::PhotoGridViewController> grid;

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
        case OutOfView::PhotoGridOver:
            grid = kit::PhotoGridViewController::presentFor(tabs.get(), {.title = QStringLiteral("相册")},
                                                            [](const QStringList &) {});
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
        case OutOfView::PhotoGridOver:
            grid.lock()->close();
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

// Taps `button` of the alert on top and waits for the alert to be gone, whatever comes up next.
bool answer(const QString &button)
{
    const QPointer<kit::AlertController> alert = harness::visibleAlert();
    return alert && alert->tapActionWithTitle(button)
           && harness::waitFor([&alert] { return harness::visibleAlert() != alert; });
}

// A closing block that notes its alert's message in `closed`.
std::function<void()> noting(QStringList &closed, const QString &message)
{
    return [&closed, message] { closed << message; };
}

// What is up when the screen's alert is asked.
enum class FirstUp { OwnAlert, OwnHeldAlert, AlertOfItsTabs, Sheet };

} // namespace

Q_DECLARE_METATYPE(OutOfView)
Q_DECLARE_METATYPE(FirstUp)

class TestHeldAlerts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { HARNESS_REQUIRE_CJK_FONT(); }
    void cleanup() { QCoreApplication::processEvents(); }
    void heldAlertsShownInTurnWhenBack_data();
    void heldAlertsShownInTurnWhenBack();
    void heldAlertsOfAClosedScreenOnlyClose_data();
    void heldAlertsOfAClosedScreenOnlyClose();
    void alertAskedWhileAnotherIsUpWaitsItsTurn_data();
    void alertAskedWhileAnotherIsUpWaitsItsTurn();
    void closingBlockAlertingElsewhereKeepsTheQueue();
    void alertAskedDuringASlideWaitsForWhatIsKeptBehindIt();
};

void TestHeldAlerts::heldAlertsShownInTurnWhenBack_data()
{
    QTest::addColumn<OutOfView>("way");
    QTest::newRow("another tab shown") << OutOfView::OtherTab;
    QTest::newRow("a screen pushed over it") << OutOfView::PushedOver;
    QTest::newRow("a screen presented over its tabs") << OutOfView::PresentedOver;
    QTest::newRow("its page turned away") << OutOfView::PageTurnedAway;
    QTest::newRow("the photo grid over it") << OutOfView::PhotoGridOver;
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
    QVERIFY(harness::waitForQueuedWork());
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
    QVERIFY(harness::waitForQueuedWork());
    QVERIFY(!harness::visibleAlert());
}

void TestHeldAlerts::heldAlertsOfAClosedScreenOnlyClose_data()
{
    QTest::addColumn<bool>("behindAnother"); // on view, its alerts waiting behind another screen's, not held
    QTest::addColumn<bool>("kept");          // a pending reply keeps the closed screen alive
    QTest::newRow("held, the screen let go") << false << false;
    QTest::newRow("held, the screen kept by a reply") << false << true;
    QTest::newRow("behind another alert, the screen kept by a reply") << true << true;
}

// A screen that closes in the turn its alerts were asked shows none of them, and each closing block still runs once,
// at once, also while the screen lives on in a reply and while another alert stays up.
void TestHeldAlerts::heldAlertsOfAClosedScreenOnlyClose()
{
    QFETCH(bool, behindAnother);
    QFETCH(bool, kept);
    auto root = std::make_shared<ViewController>();
    auto screen = std::make_shared<ViewController>();
    auto nav = std::make_shared<NavigationController>(root);
    harness::TestWindow window(nav);
    nav->pushViewController(screen, false);
    if (behindAnother)
        presentPlainAlert(nav.get(), QStringLiteral("别处"));
    else
        nav->pushViewController(std::make_shared<ViewController>(), false);
    int closed = 0;
    presentPlainAlert(screen.get(), QStringLiteral("第一条"), [&closed] { ++closed; });
    presentPlainAlert(screen.get(), QStringLiteral("第二条"), [&closed] { ++closed; });
    nav->popToRootViewControllerAnimated(false);
    if (!kept)
        screen.reset();
    QTRY_COMPARE(closed, 2);
    if (behindAnother) {
        QCOMPARE(shownMessage(), QStringLiteral("别处"));
        QVERIFY(answer(QStringLiteral("确定")));
    }
    QVERIFY(harness::waitForQueuedWork());
    QVERIFY(!harness::visibleAlert());
    QCOMPARE(closed, 2);
}

void TestHeldAlerts::alertAskedWhileAnotherIsUpWaitsItsTurn_data()
{
    QTest::addColumn<FirstUp>("up");
    QTest::newRow("its own alert") << FirstUp::OwnAlert;
    QTest::newRow("its held alert, shown once it was back") << FirstUp::OwnHeldAlert;
    QTest::newRow("an alert of its tab bar") << FirstUp::AlertOfItsTabs;
    QTest::newRow("a sheet over it") << FirstUp::Sheet;
}

// The screen's refusal asked while an alert or sheet is up is neither refused nor lost: it comes once that one has
// closed, and each closing block runs once, when its own alert has closed.
void TestHeldAlerts::alertAskedWhileAnotherIsUpWaitsItsTurn()
{
    QFETCH(FirstUp, up);
    Frame frame(OutOfView::PushedOver);
    harness::TestWindow window(frame.tabs);
    QStringList closed;
    const QString first = QStringLiteral("第一条");
    QString firstButton = QStringLiteral("确定");
    switch (up) {
    case FirstUp::OwnAlert:
        presentPlainAlert(frame.screen.get(), first, noting(closed, first));
        break;
    case FirstUp::OwnHeldAlert:
        frame.leave(OutOfView::PushedOver);
        presentPlainAlert(frame.screen.get(), first, noting(closed, first));
        frame.comeBack(OutOfView::PushedOver);
        break;
    case FirstUp::AlertOfItsTabs:
        presentPlainAlert(frame.tabs.get(), first, noting(closed, first));
        break;
    case FirstUp::Sheet: {
        auto sheet = kit::AlertController::alertControllerWithTitle(QString(), first,
                                                                    kit::AlertController::Style::ActionSheet);
        firstButton = QStringLiteral("取消");
        sheet->addAction({firstButton, kit::AlertAction::Style::Cancel, noting(closed, first)});
        kit::presentAlertInTurn(*frame.screen, sheet, true);
        break;
    }
    }
    QCOMPARE(shownMessage(), first);
    presentPlainAlert(frame.screen.get(), QStringLiteral("第二条"), noting(closed, QStringLiteral("第二条")));
    QVERIFY(harness::waitForQueuedWork());
    QCOMPARE(shownMessage(), first);
    QVERIFY(closed.isEmpty());

    QVERIFY(answer(firstButton));
    QCOMPARE(closed, QStringList{first});
    QCOMPARE(shownMessage(), QStringLiteral("第二条"));
    QVERIFY(answer(QStringLiteral("确定")));
    QCOMPARE(closed, (QStringList{first, QStringLiteral("第二条")}));
    QVERIFY(harness::waitForQueuedWork());
    QVERIFY(!harness::visibleAlert());
}

// A held alert whose closing block alerts over another screen leaves the rest of its screen's alerts in their turn:
// all of them come, each once the one before has closed, in the order asked.
void TestHeldAlerts::closingBlockAlertingElsewhereKeepsTheQueue()
{
    Frame frame(OutOfView::PushedOver);
    harness::TestWindow window(frame.tabs);
    frame.leave(OutOfView::PushedOver);
    QStringList closed;
    presentPlainAlert(frame.screen.get(), QStringLiteral("第一条"), [&] {
        closed << QStringLiteral("第一条");
        presentPlainAlert(frame.tabs.get(), QStringLiteral("别处"), noting(closed, QStringLiteral("别处")));
    });
    presentPlainAlert(frame.screen.get(), QStringLiteral("第二条"), noting(closed, QStringLiteral("第二条")));
    presentPlainAlert(frame.screen.get(), QStringLiteral("第三条"), noting(closed, QStringLiteral("第三条")));
    frame.comeBack(OutOfView::PushedOver);

    const QStringList inTurn{QStringLiteral("第一条"), QStringLiteral("第二条"), QStringLiteral("第三条"),
                             QStringLiteral("别处")};
    for (const QString &message : inTurn) {
        QCOMPARE(shownMessage(), message);
        QVERIFY(answer(QStringLiteral("确定")));
    }
    QCOMPARE(closed, inTurn);
    QVERIFY(harness::waitForQueuedWork());
    QVERIFY(!harness::visibleAlert());
}

// At real speed: the screen comes back to the top as a pop slides, and a push kept behind that slide covers it again
// at once. Its alert, asked meanwhile, waits: it never shows over the screen pushed, and shows once the screen is
// back on view.
void TestHeldAlerts::alertAskedDuringASlideWaitsForWhatIsKeptBehindIt()
{
    Frame frame(OutOfView::PushedOver);
    harness::TestWindow window(frame.tabs);
    frame.leave(OutOfView::PushedOver);
    auto kept = std::make_shared<ViewController>();
    {
        harness::RealSpeedAnimations realSpeed;
        frame.nav->popViewControllerAnimated(true);
        frame.nav->pushViewController(kept, true);
        presentPlainAlert(frame.screen.get(), QStringLiteral("等一等"), {});
        QTRY_VERIFY(frame.nav->topViewController() == kept.get() && !frame.nav->isTransitioning());
    }
    QVERIFY(harness::waitForQueuedWork());
    QVERIFY(!harness::visibleAlert());

    frame.nav->popViewControllerAnimated(false);
    QCOMPARE(shownMessage(), QStringLiteral("等一等"));
    QVERIFY(answer(QStringLiteral("确定")));
}

LUMETRA_TEST_MAIN(TestHeldAlerts)
#include "tst_heldalerts.moc"
