// The first-frame gate: work held back until the watched window has been drawn runs after that, in
// the order it was asked for, skipping work whose owner is gone; without a window nothing waits.
#include "harness/Harness.h"
#include "harness/TestMain.h"
#include "kit/device/FirstFrame.h"

#include <QWidget>

using kit::FirstFrame;

class TestFirstFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void heldUntilDrawn();
    void windowClosedBeforeDrawn();
};

void TestFirstFrame::heldUntilDrawn()
{
    QStringList events;
    QObject owner;
    QWidget window;
    window.resize(200, 100);
    auto *child = new QWidget(&window); // covers the window, so only the child is painted
    child->setAutoFillBackground(true);
    child->resize(window.size());
    FirstFrame::watch(&window);
    const harness::FirstPaintWatcher paints(&window, [&events] { events << QStringLiteral("painted"); });
    window.show();

    auto *gone = new QObject;
    FirstFrame::whenShown(&owner, [&events] { events << QStringLiteral("first"); });
    FirstFrame::whenShown(gone, [&events] { events << QStringLiteral("owner gone"); });
    FirstFrame::whenShown(&owner, [&events] { events << QStringLiteral("second"); });
    delete gone;
    QVERIFY(events.isEmpty());
    QVERIFY(FirstFrame::isWaiting());

    QTRY_VERIFY(!FirstFrame::isWaiting());
    QCOMPARE(events, (QStringList{QStringLiteral("painted"), QStringLiteral("first"), QStringLiteral("second")}));

    // Once the frame is out, work runs at once.
    FirstFrame::whenShown(&owner, [&events] { events << QStringLiteral("later"); });
    QCOMPARE(events.last(), QStringLiteral("later"));
}

void TestFirstFrame::windowClosedBeforeDrawn()
{
    bool ran = false;
    QObject owner;
    auto *window = new QWidget;
    FirstFrame::watch(window);
    window->show();
    FirstFrame::whenShown(&owner, [&ran] { ran = true; });
    QVERIFY(!ran);
    delete window;
    QVERIFY(ran);
    QVERIFY(!FirstFrame::isWaiting());
}

LUMETRA_TEST_MAIN(TestFirstFrame)
#include "tst_firstframe.moc"
