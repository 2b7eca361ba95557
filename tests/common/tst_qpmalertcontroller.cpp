// The one-button alert on the top-most screen.
#include "common/QPMAlertController.h"
#include "harness/Harness.h"
#include "harness/TestMain.h"
#include "kit/controllers/Window.h"

// Each test that shows an alert opens its own harness::TestWindow, so the alert has a screen to be
// presented on. Closing the window at the end of the test leaves no screen behind for the next
// test.
class TestQPMAlertController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every title, message and button here is Chinese text, and buttons are found by their text.
    // The macro is called first so that, without a font able to draw that text, no test case runs.
    void initTestCase() { HARNESS_REQUIRE_CJK_FONT(); }
    // A closed alert lets go of itself on the next turn of the event loop; let it, so nothing
    // is left to be destroyed while the application is torn down.
    void cleanup() { QCoreApplication::processEvents(); }
    void oneButtonRunsTheBlock_data();
    void oneButtonRunsTheBlock();
    void noBlockOnlyCloses();
    void showsOnTheTopMostPresentedScreen();
    void appRootViewControllerIsTheTopMostScreen();
    void assetsListStartsEmptyAndKeepsWhatIsPut();
};

using Style = kit::AlertController::Style;
using ShowAlert = void (*)(const QString &, const QString &, Style, const QPMAlertController::ActionBlock &);
// Declaring the function pointer as a metatype is what lets it be a QTest column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(ShowAlert)

void TestQPMAlertController::oneButtonRunsTheBlock_data()
{
    QTest::addColumn<ShowAlert>("show");
    QTest::addColumn<Style>("askedStyle");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Style>("shownStyle");
    QTest::newRow("OK alert") << &QPMAlertController::alertWithOKTitle << Style::Alert << "确定" << Style::Alert;
    QTest::newRow("OK action sheet") << &QPMAlertController::alertWithOKTitle << Style::ActionSheet << "确定"
                                     << Style::ActionSheet;
    QTest::newRow("cancel alert") << &QPMAlertController::alertWithCancleTitle << Style::Alert << "取消"
                                  << Style::Alert;
    // The OK variant shows the style it is asked for, but the cancel variant does not: asked for
    // ActionSheet, it still shows Style::Alert.
    QTest::newRow("cancel asked as a sheet is an alert")
        << &QPMAlertController::alertWithCancleTitle << Style::ActionSheet << "取消" << Style::Alert;
}

// Each row shows an alert over a plain root screen and checks its title, message, shown style and
// its one Default-styled action. It then taps the button by its text and expects the alert gone
// and the block run exactly once.
void TestQPMAlertController::oneButtonRunsTheBlock()
{
    QFETCH(ShowAlert, show);
    QFETCH(Style, askedStyle);
    QFETCH(QString, button);
    QFETCH(Style, shownStyle);
    harness::TestWindow window(std::make_shared<kit::ViewController>());
    int runs = 0;
    show(QStringLiteral("提示"), QStringLiteral("密码错误"), askedStyle, [&runs] { ++runs; });
    // The cast checks that the static helper built a QPMAlertController and not a plain
    // kit::AlertController.
    kit::AlertController *alert = harness::visibleAlert();
    QVERIFY(qobject_cast<QPMAlertController *>(alert));
    QCOMPARE(alert->alertTitle(), QStringLiteral("提示"));
    QCOMPARE(alert->message(), QStringLiteral("密码错误"));
    QCOMPARE(alert->preferredStyle(), shownStyle);
    QCOMPARE(alert->actions().size(), 1);
    QCOMPARE(alert->actions().first().title, button);
    QCOMPARE(alert->actions().first().style, kit::AlertAction::Style::Default);
    // One screenshot is saved per row, named by the row's data tag, for example "OK action sheet".
    harness::saveScreenshot(QStringLiteral("qpmalert"), QString::fromUtf8(QTest::currentDataTag()));
    // Showing the alert must not run the block; only the tap may.
    QCOMPARE(runs, 0);
    QVERIFY(harness::tapText(button));
    QVERIFY(!harness::visibleAlert());
    QCOMPARE(runs, 1);
}

// With no block passed, the button still dismisses the alert.
void TestQPMAlertController::noBlockOnlyCloses()
{
    harness::TestWindow window(std::make_shared<kit::ViewController>());
    // A reply that was not JSON has no message to show.
    QPMAlertController::alertWithOKTitle(QStringLiteral("提示"), QString(), kit::AlertController::Style::Alert);
    QVERIFY(harness::visibleAlert());
    QVERIFY(harness::tapText(QStringLiteral("确定")));
    QVERIFY(!harness::visibleAlert());
}

void TestQPMAlertController::showsOnTheTopMostPresentedScreen()
{
    auto root = std::make_shared<kit::ViewController>();
    harness::TestWindow window(root);
    auto presented = std::make_shared<kit::ViewController>();
    // The screen is presented without animation so that it is already on top when the alert is
    // shown.
    root->presentViewController(presented, false);
    QPMAlertController::alertWithOKTitle(QStringLiteral("提示"), QStringLiteral("登录出错"),
                                         kit::AlertController::Style::Alert);
    QVERIFY(harness::visibleAlert());
    // The alert hangs from the top-most screen, not from the window's root.
    QCOMPARE(presented->presentedViewController(), harness::visibleAlert());
    QVERIFY(harness::tapText(QStringLiteral("确定")));
    // After the tap, the presented screen is top-most again, so dismissing the alert removed only
    // the alert.
    QCOMPARE(window.window()->topMostViewController(), presented.get());
}

// Despite its name, appRootViewController follows presentations from the window's root down to the
// deepest presented screen, and walks back up when that screen is dismissed.
void TestQPMAlertController::appRootViewControllerIsTheTopMostScreen()
{
    QCOMPARE(QPMAlertController::appRootViewController(), nullptr); // the earlier tests' windows are gone
    auto root = std::make_shared<kit::ViewController>();
    harness::TestWindow window(root);
    QCOMPARE(QPMAlertController::appRootViewController(), root.get());
    auto first = std::make_shared<kit::ViewController>();
    auto second = std::make_shared<kit::ViewController>();
    root->presentViewController(first, false);
    first->presentViewController(second, false);
    QCOMPARE(QPMAlertController::appRootViewController(), second.get());
    second->dismissViewControllerAnimated(false);
    QCOMPARE(QPMAlertController::appRootViewController(), first.get());
}

void TestQPMAlertController::assetsListStartsEmptyAndKeepsWhatIsPut()
{
    // The alert is built directly, without a window, because only its assets list is used.
    QPMAlertController alert(QStringLiteral("提示"), QString(), Style::Alert);
    QVERIFY(alert.assets().isEmpty());
    // The rows expect appends made through assets() to stay in the alert, so the accessor hands
    // out the stored list itself; any QVariant, here a text and an int, is accepted.
    alert.assets().append(QStringLiteral("a.png"));
    alert.assets().append(7);
    QCOMPARE(alert.assets(), (QVariantList{QStringLiteral("a.png"), 7}));
    // Setting an empty list clears what was appended.
    alert.setAssets({});
    QVERIFY(alert.assets().isEmpty());
}

LUMETRA_TEST_MAIN(TestQPMAlertController)
#include "tst_qpmalertcontroller.moc"
