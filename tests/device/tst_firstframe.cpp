// The first-frame gate: work held back until the watched window has been drawn runs after that, in
// the order it was asked for, skipping work whose owner is gone; without a window nothing waits. The frame is the
// whole window: a part shown but not yet drawn when the first paint pass ends is waited for, while a part that is
// hidden, empty or covered by an opaque sibling holds nothing back.
#include "harness/Harness.h"
#include "harness/TestMain.h"
#include "kit/device/FirstFrame.h"

#include <QTimer>
#include <QWidget>

using kit::FirstFrame;

namespace {

// A part of the window that notes each time it is drawn.
class NotedPart : public QWidget
{
public:
    NotedPart(QWidget *parent, QStringList *events, QString name, const QRect &geometry)
        : QWidget(parent),
          m_events(events),
          m_name(std::move(name))
    {
        setAutoFillBackground(true);
        setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent *) override { *m_events << m_name + QStringLiteral(" drawn"); }

private:
    QStringList *m_events;
    QString m_name;
};

} // namespace

class TestFirstFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void heldUntilDrawn();
    void windowClosedBeforeDrawn();
    void partShownAfterTheFirstPass();
    void partsNeverDrawn();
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

void TestFirstFrame::partShownAfterTheFirstPass()
{
    QStringList events;
    QObject owner;
    QWidget window;
    window.resize(200, 100);
    auto *late = new NotedPart(&window, &events, QStringLiteral("late part"), {10, 10, 50, 50});
    late->hide();
    FirstFrame::watch(&window);
    // Shown once the first pass has drawn the rest, before that pass is over: it is drawn in the next one.
    const harness::FirstPaintWatcher paints(&window, [&events, late] {
        events << QStringLiteral("first pass");
        QTimer::singleShot(0, late, &QWidget::show);
    });
    window.show();
    FirstFrame::whenShown(&owner, [&events] { events << QStringLiteral("work"); });

    QTRY_VERIFY(!FirstFrame::isWaiting());
    QCOMPARE(events,
             (QStringList{QStringLiteral("first pass"), QStringLiteral("late part drawn"), QStringLiteral("work")}));
}

void TestFirstFrame::partsNeverDrawn()
{
    QStringList events;
    QObject owner;
    QWidget window;
    window.resize(200, 100);
    (new NotedPart(&window, &events, QStringLiteral("hidden part"), {10, 10, 50, 50}))->hide();
    new NotedPart(&window, &events, QStringLiteral("empty part"), {10, 10, 0, 0});
    new NotedPart(&window, &events, QStringLiteral("covered part"), {10, 10, 50, 50});
    new NotedPart(&window, &events, QStringLiteral("cover"), {0, 0, 200, 100}); // opaque, above the others
    FirstFrame::watch(&window);
    window.show();
    FirstFrame::whenShown(&owner, [&events] { events << QStringLiteral("work"); });

    QTRY_VERIFY(!FirstFrame::isWaiting());
    QCOMPARE(events, (QStringList{QStringLiteral("cover drawn"), QStringLiteral("work")}));
}

LUMETRA_TEST_MAIN(TestFirstFrame)
#include "tst_firstframe.moc"
