#pragma once
// What UI tests do with the app on screen: find widgets by object name or visible text, tap, type, wait,
// read the alert, the transient message and the top-most screen, and save screenshots.
#include <QColor>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace kit {
class AlertController;
class TabBarController;
class ViewController;
class Window;
} // namespace kit

namespace harness {

// Fails the current test with a clear message when no font can draw Chinese text.
bool hasCjkFont();

// A phone window for the test, made key; animations end at once while it lives.
class TestWindow
{
public:
    explicit TestWindow(const std::shared_ptr<kit::ViewController> &root = nullptr);
    ~TestWindow();
    kit::Window *window() const { return m_window.get(); }
    void setRoot(const std::shared_ptr<kit::ViewController> &root);

private:
    std::unique_ptr<kit::Window> m_window;
    // The window that was key before this one; key again once this one is gone.
    QPointer<kit::Window> m_previousKey;
    double m_previousTimeScale;
};

// While it lives, animations run at their real speed (a push slides for 0.3 s), for a test of what taps do
// during a transition; the time scale before it comes back after. Made after the TestWindow, dies before it:
//     harness::RealSpeedAnimations realSpeed;
//     harness::doubleTap(backButton);
class RealSpeedAnimations
{
public:
    RealSpeedAnimations();
    ~RealSpeedAnimations();
    RealSpeedAnimations(const RealSpeedAnimations &) = delete;
    RealSpeedAnimations &operator=(const RealSpeedAnimations &) = delete;

private:
    double m_previousTimeScale;
};

// Calls `painted` once, at the first paint of anything in `window` (children covering a window are
// painted instead of it).
class FirstPaintWatcher : public QObject
{
public:
    FirstPaintWatcher(QWidget *window, std::function<void()> painted);
    ~FirstPaintWatcher() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    std::function<void()> m_painted;
};

// Visible widgets of the key window (presented screens included).
QWidget *findByName(const QString &objectName);
// The visible widget whose text (label, button, text field, placeholder) is exactly `text`, topmost first.
QWidget *findByText(const QString &text);
QStringList visibleTexts();
// Clicks the widget's centre (buttons by click); false when it is missing or hidden.
bool tap(QWidget *widget);
bool tapText(const QString &text);
bool tapName(const QString &objectName);
bool tap(const char *objectName);
// A finger's tap at `point` of the key window: press and release go through the window, to whatever widget
// lies under that point then (nothing filtered out as tap() does for buttons).
void tapAt(const QPoint &point);
// Two finger taps `gapMs` of real time apart at `point` of the key window, events processed in between (0: in
// one burst); the second lands on whatever lies there by then.
void doubleTapAt(const QPoint &point, int gapMs = 150);
// The same at the centre of `widget`; false when the widget is missing or hidden.
bool doubleTap(QWidget *widget, int gapMs = 150);
// Focuses the field, replaces its text by typing `text`, and ends editing (focus leaves it).
bool typeInto(QWidget *field, const QString &text);
bool typeInto(const char *fieldName, const QString &text);
// Drags from the left edge of `edge` to the right, as a swipe-back does.
void swipeRight(QWidget *edge);
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 5000);
// Waits until what is queued on the event loop now (queued calls, zero-time timers) has run: all that an action
// set off in its own turn has happened, however busy the machine. A test that asserts nothing more came waits for
// this, never for an amount of time.
bool waitForQueuedWork();

// The colour `widget` draws at `point`, one of its own points, whatever the screen's pixel ratio.
QColor drawnAt(QWidget *widget, const QPoint &point);

kit::AlertController *visibleAlert();
// The alert or sheet on screen, after waiting for one; none when none came.
kit::AlertController *waitForAlert();
// The titles of its buttons, in order.
QStringList actionTitles(const kit::AlertController *alert);
QString toastText();
// The transient messages shown so far: one shown for 0.3 s at the centre of the window reads as its text
// alone, any other as its text with its duration and centre, e.g. "已取消 (3 s at 207,636)".
QStringList toasts();
// How toasts() describes `text` shown for 0.3 s at the centre of `view`.
QString toastOn(QWidget *view, const QString &text);
kit::ViewController *topScreen();
// The screen on top of the selected tab's navigation; none when the tab holds no navigation.
kit::ViewController *shownScreen(kit::TabBarController *tabs);

// Saves the window as build/screens/<suite>/<step>.png (folder from LUMETRA_SCREENS_DIR); spaces and
// punctuation in `step` become dashes. Fails the running test for every widget that does not draw its whole text
// (verifyTextsWhole), and keeps the step's drawn texts beside it for the runs that compare them (verifyDrawnTexts).
QString saveScreenshot(const QString &suite, const QString &step);

} // namespace harness

// In a UI test's initTestCase(): stops at once when Chinese text would draw as boxes.
#define HARNESS_REQUIRE_CJK_FONT()                                                                                     \
    do {                                                                                                               \
        if (!harness::hasCjkFont())                                                                                    \
            QFAIL("No font with Chinese glyphs is installed: run scripts/setup (installs fonts-wqy-microhei)");        \
    } while (false)
