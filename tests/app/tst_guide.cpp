// The first-launch guide: three pages, the button on the last one, its measures, and leaving it.
#include "app/AppScenes.h"
#include "app/BaseTabBarController.h"
#include "app/GuideViewController.h"
#include "common/LoginState.h"
#include "harness/Harness.h"
#include "harness/TestMain.h"
#include "kit/controllers/Window.h"
#include "kit/core/PropertyList.h"
#include "kit/core/UserDefaults.h"
#include "kit/device/Device.h"
#include "kit/testing/PushServiceDouble.h"
#include "kit/views/PageControl.h"
#include "kit/views/Screen.h"
#include "kit/views/ScrollView.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardPaths>

namespace {

// Drags the pages by `dx` points, slowly enough that the release does not fling past a page.
void drag(kit::ScrollView *view, int dx)
{
    // A leftward drag (dx < 0) starts at x 350 and a rightward one at x 50, so a 300-point swipe
    // stays inside the view: -300 runs from 350 to 50.
    const QPoint start(dx < 0 ? 350 : 50, 400);
    QTest::mousePress(view, Qt::LeftButton, {}, start);
    const int steps = 10;
    for (int step = 1; step <= steps; ++step) {
        // Integer division spreads dx over ten moves: for dx -300 each step adds -30, and step 10
        // lands exactly on start + dx.
        const QPointF at = start + QPointF(dx * step / steps, 0);
        // The move names no changed button but holds the left button, the form of a move in the
        // middle of a drag.
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(view, &move);
        QTest::qWait(20);
    }
    // The pause before release keeps the final moves from reading as a fast flick.
    QTest::qWait(150);
    QTest::mouseRelease(view, Qt::LeftButton, {}, start + QPoint(dx, 0));
}

// Swipes one page and waits for the pages to come to rest.
void swipePage(GuideViewController *guide, int direction)
{
    // The spy is connected before the drag, so a didEndScrolling sent during the drag or release
    // is still counted.
    QSignalSpy rested(guide->scrollview.data(), &kit::ScrollView::didEndScrolling);
    // Direction +1 means the next page, which needs a leftward drag of 300 points.
    drag(guide->scrollview, -direction * 300);
    // wait() returns false if the signal came before it started waiting, so an earlier count also
    // passes.
    QVERIFY(rested.wait(3000) || rested.count() > 0);
}

int currentPage(GuideViewController *guide)
{
    // Page index by whole screens: offset 375 on a 375-point screen gives 1, and an offset partway
    // between pages rounds down.
    return int(guide->scrollview->contentOffset().x()) / kit::Screen::width();
}

} // namespace

class TestGuide : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void buttonOnlyOnLastPage();
    void leavingTheGuide();
    void notLeavingKeepsTheGuide();
};

void TestGuide::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    registerAppScenes();
}

// Each test starts without the first-launch mark, which notLeavingKeepsTheGuide relies on.
void TestGuide::init() { kit::UserDefaults::standard().removeObjectForKey(LoginState::kFirst); }

// layout() changes the screen size, so the phone size is put back for the next test.
void TestGuide::cleanup() { kit::Screen::setSize(harness::phoneSize()); }

void TestGuide::layout_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("fontSize");
    QTest::newRow("414 points") << QSize(414, 736) << 17;
    QTest::newRow("375 points") << QSize(375, 667) << 15;
}

void TestGuide::layout()
{
    QFETCH(QSize, screen);
    QFETCH(int, fontSize);
    kit::Screen::setSize(screen);
    auto guide = std::make_shared<GuideViewController>();
    harness::TestWindow window(guide);
    const int W = screen.width();
    const int H = screen.height();

    QCOMPARE(guide->scrollview->geometry(), QRect(0, 0, W, H));
    QCOMPARE(guide->scrollview->contentSize(), QSizeF(3 * W, H));
    QVERIFY(guide->scrollview->isPagingEnabled());
    QVERIFY(!guide->scrollview->bounces());
    const char *images[] = {"img_lead_gds", "img_lead_map", "img_lead_fast"};
    for (int page = 0; page < 3; ++page) {
        auto *image = guide->scrollview->contentView()->findChild<QLabel *>(QLatin1String(images[page]));
        QVERIFY(image);
        QCOMPARE(image->geometry(), QRect(page * W, 0, W, H));
        QVERIFY(!image->pixmap().isNull());
    }

    // Worked for 414x736: x = 207 - 35 = 172, y = 736 - 73.3 - 20 - 7.7 ≈ 635, height ≈ 15.4;
    // toRect() rounds this to (172, 635, 70, 15).
    const QRectF dots(W / 2.0 - 35, H - H * 220.0 / 2208 - 20 - H * 26.0 / 1242 / 2, 70, H * 26.0 / 1242);
    QCOMPARE(guide->pageControl->geometry(), dots.toRect());
    QCOMPARE(guide->pageControl->numberOfPages(), 3);
    QCOMPARE(guide->pageControl->currentPage(), 0);
    QVERIFY(guide->pageControl->isVisible());

    // The entry button stays hidden on the first page.
    QVERIFY(!guide->button->isVisible());
    QCOMPARE(guide->button->text(), QStringLiteral("立即体验"));
    QCOMPARE(guide->button->font().pixelSize(), fontSize);
    // A tolerance of one point absorbs rounding, e.g. 414 * 760 / 1242 ≈ 253.3.
    QVERIFY(qAbs(guide->button->width() - W * 760.0 / 1242) <= 1);
    QVERIFY(qAbs(guide->button->height() - H * 124.0 / 2208) <= 1);
    // The button sits at the same height as the dots, vertically centred within a point of them.
    QVERIFY(qAbs(QRectF(guide->button->geometry()).center().y() - QRectF(guide->pageControl->geometry()).center().y())
            <= 1);
    harness::saveScreenshot(QStringLiteral("guide"), QStringLiteral("page0_") + QString::number(W));
}

void TestGuide::buttonOnlyOnLastPage()
{
    auto guide = std::make_shared<GuideViewController>();
    harness::TestWindow window(guide);
    swipePage(guide.get(), +1);
    QCOMPARE(currentPage(guide.get()), 1);
    QVERIFY(!guide->button->isVisible());
    QVERIFY(guide->pageControl->isVisible());
    QCOMPARE(guide->pageControl->currentPage(), 1);

    swipePage(guide.get(), +1);
    QCOMPARE(currentPage(guide.get()), 2);
    // On the last page the button takes the place of the dots.
    QVERIFY(guide->button->isVisible());
    QVERIFY(!guide->pageControl->isVisible());
    harness::saveScreenshot(QStringLiteral("guide"), QStringLiteral("last_page"));

    swipePage(guide.get(), -1);
    QCOMPARE(currentPage(guide.get()), 1);
    QVERIFY(!guide->button->isVisible());
    QVERIFY(guide->pageControl->isVisible());
}

// The tab bar becomes the window's root, and the push channel, logged in while the guide showed, gets the
// app's alias at once.
void TestGuide::leavingTheGuide()
{
    const auto push = std::make_shared<kit::PushServiceDouble>();
    // The double is installed and registered before the guide exists, so the push channel is
    // already connected while the guide shows.
    kit::Device::install<kit::PushService>(push);
    push->connectAndRegister(QStringLiteral("registration-1"));
    auto guide = std::make_shared<GuideViewController>();
    harness::TestWindow window(guide);
    const QString cityFile
        = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Documents/city.plist");
    const QVariantMap city{{QStringLiteral("version"), QStringLiteral("1.0")},
                           {QStringLiteral("province"), QStringLiteral("array")}};
    // By the time the guide is in a window, the city file in app data already holds this
    // dictionary.
    QCOMPARE(kit::PropertyList::readDictionary(cityFile), city);

    // Jumping to the last page by offset and calling the end-of-deceleration handler skips a real
    // swipe.
    guide->scrollview->setContentOffset(QPointF(2 * kit::Screen::width(), 0));
    guide->scrollViewDidEndDecelerating();
    QVERIFY(harness::tapText(QStringLiteral("立即体验")));
    // Written at once: a fresh reader of the store sees it.
    QCOMPARE(kit::UserDefaults(kit::UserDefaults::standard().filePath()).stringForKey(LoginState::kFirst),
             QStringLiteral("1"));
    // The root is checked only after the fade transition object is gone.
    QVERIFY(harness::waitFor([] { return !harness::findByName(QStringLiteral("fadeTransition")); }));
    QVERIFY(qobject_cast<BaseTabBarController *>(window.window()->rootViewController()));
    QVERIFY(harness::findByName(QStringLiteral("tabBar")));
    // Exactly one bind means the alias was sent once.
    QCOMPARE(push->binds().size(), 1);
    QCOMPARE(push->binds().first().alias, QStringLiteral("lumetra"));
    harness::saveScreenshot(QStringLiteral("guide"), QStringLiteral("after_go"));
}

void TestGuide::notLeavingKeepsTheGuide()
{
    {
        auto guide = std::make_shared<GuideViewController>();
        harness::TestWindow window(guide);
        swipePage(guide.get(), +1);
    }
    // Swiping without tapping the button leaves the first-launch mark unwritten.
    QVERIFY(!kit::UserDefaults::standard().hasKey(LoginState::kFirst));
}

LUMETRA_TEST_MAIN(TestGuide)
#include "tst_guide.moc"
