// The base screen lets every screen but a stack's root swipe back.
#include "app/BaseViewController.h"
#include "harness/Harness.h"
#include "harness/TestMain.h"
#include "kit/NavigationController.h"

#include <QMouseEvent>

class TestBaseScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void swipeBackRefusedOnRoot();
};

namespace {
void swipeRight(QWidget *edge)
{
    QTest::mousePress(edge, Qt::LeftButton, {}, QPoint(4, 200));
    QMouseEvent move(QEvent::MouseMove, QPointF(320, 200), edge->mapToGlobal(QPointF(320, 200)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(edge, &move);
    QTest::mouseRelease(edge, Qt::LeftButton, {}, QPoint(320, 200));
}
} // namespace

void TestBaseScreen::swipeBackRefusedOnRoot()
{
    auto root = std::make_shared<BaseViewController>();
    auto nav = std::make_shared<kit::NavigationController>(root);
    harness::TestWindow window(nav);
    QVERIFY(root->isRootViewController());
    QVERIFY(!root->allowsInteractivePop());

    auto pushed = std::make_shared<BaseViewController>();
    nav->pushViewController(pushed, false);
    QVERIFY(!pushed->isRootViewController());
    QVERIFY(pushed->allowsInteractivePop());
    auto *edge = nav->view()->findChild<QWidget *>(QStringLiteral("swipeBackEdge"));
    swipeRight(edge);
    QCOMPARE(nav->topViewController(), root.get());
    swipeRight(edge);
    QCOMPARE(nav->topViewController(), root.get());
}

LUMETRA_TEST_MAIN(TestBaseScreen)
#include "tst_basescreen.moc"
