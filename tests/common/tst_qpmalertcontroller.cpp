// The one-button alert on the top-most screen.
#include "common/QPMAlertController.h"
#include "harness/Harness.h"
#include "harness/TestMain.h"
#include "kit/controllers/Window.h"

class TestQPMAlertController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { HARNESS_REQUIRE_CJK_FONT(); }
    // A closed alert lets go of itself on the next turn of the event loop; let it, so nothing
    // is left to be destroyed while the application is torn down.
    void cleanup() { QCoreApplication::processEvents(); }
    void oneOkButtonRunsTheBlock();
    void noBlockOnlyCloses();
    void showsOnTheTopMostPresentedScreen();
};

void TestQPMAlertController::oneOkButtonRunsTheBlock()
{
    harness::TestWindow window(std::make_shared<kit::ViewController>());
    int runs = 0;
    QPMAlertController::alertWithOKTitle(QStringLiteral("提示"), QStringLiteral("密码错误"),
                                         kit::AlertController::Style::Alert, [&runs] { ++runs; });
    kit::AlertController *alert = harness::visibleAlert();
    QVERIFY(qobject_cast<QPMAlertController *>(alert));
    QCOMPARE(alert->alertTitle(), QStringLiteral("提示"));
    QCOMPARE(alert->message(), QStringLiteral("密码错误"));
    QCOMPARE(alert->actions().size(), 1);
    QCOMPARE(alert->actions().first().title, QStringLiteral("确定"));
    QCOMPARE(alert->actions().first().style, kit::AlertAction::Style::Default);
    harness::saveScreenshot(QStringLiteral("qpmalert"), QStringLiteral("refusal"));
    QCOMPARE(runs, 0);
    QVERIFY(harness::tapText(QStringLiteral("确定")));
    QVERIFY(!harness::visibleAlert());
    QCOMPARE(runs, 1);
}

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
    root->presentViewController(presented, false);
    QPMAlertController::alertWithOKTitle(QStringLiteral("提示"), QStringLiteral("登录出错"),
                                         kit::AlertController::Style::Alert);
    QVERIFY(harness::visibleAlert());
    QCOMPARE(presented->presentedViewController(), harness::visibleAlert());
    QVERIFY(harness::tapText(QStringLiteral("确定")));
    QCOMPARE(window.window()->topMostViewController(), presented.get());
}

LUMETRA_TEST_MAIN(TestQPMAlertController)
#include "tst_qpmalertcontroller.moc"
