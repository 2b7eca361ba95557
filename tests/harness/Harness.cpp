/*
 * Drives the app's screens from tests. A TestWindow makes a new key window with animations at time
 * scale zero, and on destruction puts back the caller's time scale and key window. Helpers find
 * visible widgets of the key window by object name or text, tap, type and swipe with synthetic
 * input, and wait on conditions or on queued work. Alerts and toasts are read back through kit's
 * own records of them. saveScreenshot grabs the key window into a per-suite directory, then runs
 * the drawn-text checks of DrawnText.h on that step.
 */
#include "harness/Harness.h"

#include "harness/DrawnText.h"
#include "kit/controllers/AlertController.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/TabBarController.h"
#include "kit/controllers/Toast.h"
#include "kit/controllers/ViewController.h"
#include "kit/controllers/Window.h"
#include "kit/views/Animation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QtMath>

namespace harness {

namespace {

// Work that keeps queuing more (a loop of zero-time timers) is left alone after this long.
constexpr int kDrainLimitMs = 5000;

} // namespace

// True when the font database lists any family that supports the Simplified Chinese writing
// system.
bool hasCjkFont() { return !QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty(); }

TestWindow::TestWindow(const std::shared_ptr<kit::ViewController> &root)
    : m_window(std::make_unique<kit::Window>()),
      m_previousKey(kit::Window::keyWindow()),
      m_previousTimeScale(kit::Animation::timeScale())
{
    // The caller's scale was already captured in the initializer list, so the destructor can
    // restore it whatever the test sets in between.
    kit::Animation::setTimeScale(0);
    m_window->makeKeyAndVisible();
    if (root)
        setRoot(root);
}

TestWindow::~TestWindow()
{
    // The root is detached while the window still exists; the test may still hold its own
    // shared_ptr to those screens.
    m_window->setRootViewController(nullptr);
    kit::Animation::setTimeScale(m_previousTimeScale);
    m_window.reset();
    // Only a window that was key before this one is made key again; with none, no window is made
    // key.
    if (m_previousKey)
        m_previousKey->makeKeyAndVisible();
}

// Runs animations at scale 1 for this object's lifetime, then restores whatever scale was in
// force, zero under a TestWindow.
RealSpeedAnimations::RealSpeedAnimations() : m_previousTimeScale(kit::Animation::timeScale())
{
    kit::Animation::setTimeScale(1);
}

RealSpeedAnimations::~RealSpeedAnimations() { kit::Animation::setTimeScale(m_previousTimeScale); }

void TestWindow::setRoot(const std::shared_ptr<kit::ViewController> &root) { m_window->setRootViewController(root); }

FirstPaintWatcher::FirstPaintWatcher(QWidget *window, std::function<void()> painted)
    : m_window(window),
      m_painted(std::move(painted))
{
    // Installed on the whole application rather than the window, because the first paint can reach
    // any child widget instead of the window itself.
    qApp->installEventFilter(this);
}

FirstPaintWatcher::~FirstPaintWatcher() { qApp->removeEventFilter(this); }

bool FirstPaintWatcher::eventFilter(QObject *watched, QEvent *event)
{
    const auto *widget = qobject_cast<QWidget *>(watched);
    // The filter removes itself before the callback, so the callback runs once, on the first paint
    // of any widget in m_window; returning false lets that paint go ahead.
    if (event->type() == QEvent::Paint && widget && widget->window() == m_window) {
        qApp->removeEventFilter(this);
        m_painted();
    }
    return false;
}

namespace {

// An empty line edit stands for its placeholder; a widget of any other class gives its "text"
// property, empty when it has none.
QString textOf(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *field = qobject_cast<const QLineEdit *>(widget))
        return field->text().isEmpty() ? field->placeholderText() : field->text();
    if (auto *edit = qobject_cast<const QTextEdit *>(widget))
        return edit->toPlainText();
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(widget))
        return edit->toPlainText();
    return widget->property("text").toString();
}

// Visible widgets, the most recently raised (topmost) first.
QList<QWidget *> visibleWidgets()
{
    QList<QWidget *> result;
    kit::Window *window = kit::Window::keyWindow();
    if (!window)
        return result;
    // Children are walked last to first, and each child's descendants are added before the child.
    // For a window with children A then B, where B holds C, the result is C, B, A. A hidden child
    // is skipped with its whole subtree.
    std::function<void(QWidget *)> walk = [&](QWidget *parent) {
        const QObjectList children = parent->children();
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            auto *child = qobject_cast<QWidget *>(*it);
            if (!child || !child->isVisible())
                continue;
            walk(child);
            result << child;
        }
    };
    walk(window);
    return result;
}

} // namespace

// Searches in topmost-first order, so when two visible widgets share a name the one drawn on top
// wins; nullptr when there is no match or no key window.
QWidget *findByName(const QString &objectName)
{
    for (QWidget *widget : visibleWidgets())
        if (widget->objectName() == objectName)
            return widget;
    return nullptr;
}

QWidget *findByText(const QString &text)
{
    for (QWidget *widget : visibleWidgets())
        if (textOf(widget) == text)
            return widget;
    return nullptr;
}

// The point is in logical points and is scaled by the grab's pixel ratio, then clamped to the
// image: at ratio 2, (10,5) reads pixel (20,10), and a point outside the widget reads the nearest
// edge pixel.
QColor drawnAt(QWidget *widget, const QPoint &point)
{
    const QImage shot = widget->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    return shot.pixelColor(qBound(0, qFloor(point.x() * ratio), shot.width() - 1),
                           qBound(0, qFloor(point.y() * ratio), shot.height() - 1));
}

QStringList visibleTexts()
{
    QStringList texts;
    for (QWidget *widget : visibleWidgets()) {
        const QString text = textOf(widget);
        if (!text.isEmpty())
            texts << text;
    }
    return texts;
}

// A null, hidden or disabled widget gives false and gets no input. A button is clicked through
// click(), with no mouse event.
bool tap(QWidget *widget)
{
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return false;
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        button->click();
        return true;
    }
    // A finger always lands in the active window, so a tapped field takes the focus.
    widget->activateWindow();
    // Lets the activation take effect before the mouse click arrives.
    QApplication::processEvents();
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    return true;
}

bool tapText(const QString &text) { return tap(findByText(text)); }
bool tapName(const QString &objectName) { return tap(findByName(objectName)); }
bool tap(const char *objectName) { return tapName(QString::fromUtf8(objectName)); }

// The point is in the key window's coordinates; nothing happens when there is no key window or it
// has no native window yet.
void tapAt(const QPoint &point)
{
    kit::Window *window = kit::Window::keyWindow();
    if (!window || !window->windowHandle())
        return;
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
}

void doubleTapAt(const QPoint &point, int gapMs)
{
    tapAt(point);
    QTest::qWait(gapMs);
    tapAt(point);
}

bool doubleTap(QWidget *widget, int gapMs)
{
    if (!widget || !widget->isVisible())
        return false;
    doubleTapAt(widget->mapTo(widget->window(), widget->rect().center()), gapMs);
    return true;
}

// The field takes focus and is emptied before typing. ASCII characters go in as key clicks of
// their Latin-1 code, all others as text-only events.
bool typeInto(QWidget *field, const QString &text)
{
    if (!field || !field->isVisible())
        return false;
    field->activateWindow();
    field->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->clear();
    else if (auto *edit = qobject_cast<QTextEdit *>(field))
        edit->clear();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        plain->clear();
    // Chinese text arrives as the input method hands it over: key events that carry text but no key.
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(field, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    // Focus leaves the field afterwards, as when the user moves on from it.
    field->clearFocus();
    QApplication::processEvents();
    return true;
}

bool typeInto(const char *fieldName, const QString &text)
{
    return typeInto(findByName(QString::fromUtf8(fieldName)), text);
}

// Presses 4 points from the left edge at y 200, sends one move to x 320 with the left button held,
// then releases there.
void swipeRight(QWidget *edge)
{
    QTest::mousePress(edge, Qt::LeftButton, {}, QPoint(4, 200));
    QMouseEvent move(QEvent::MouseMove, QPointF(320, 200), edge->mapToGlobal(QPointF(320, 200)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(edge, &move);
    QTest::mouseRelease(edge, Qt::LeftButton, {}, QPoint(320, 200));
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs) { return QTest::qWaitFor(condition, timeoutMs); }

bool waitForQueuedWork()
{
    // Queued calls and zero-time timers run in the order they were asked: this one runs after all before it.
    const auto ran = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        qApp, [ran] { *ran = true; }, Qt::QueuedConnection);
    // False when the marker has not run within waitFor's timeout.
    const bool reached = waitFor([ran] { return *ran; });
    // Then what that work queued in its turn, and so on, until nothing is left ready to run.
    QCoreApplication::processEvents(QEventLoop::AllEvents, kDrainLimitMs);
    // deleteLater's DeferredDelete events are sent explicitly, so widgets scheduled for deletion
    // are gone before the test looks again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return reached;
}

kit::AlertController *visibleAlert() { return kit::AlertController::visibleAlert(); }

kit::AlertController *waitForAlert()
{
    // Returns null when no alert appears within the wait.
    waitFor([] { return visibleAlert() != nullptr; });
    return visibleAlert();
}

QStringList actionTitles(const kit::AlertController *alert)
{
    QStringList titles;
    for (const kit::AlertAction &action : alert->actions())
        titles << action.title;
    return titles;
}
QString toastText() { return kit::Toast::visibleText(); }

namespace {

QString toastDescription(const QString &text, double seconds, const QPoint &center)
{
    return QStringLiteral("%1 (%2 s at %3,%4)").arg(text).arg(seconds).arg(center.x()).arg(center.y());
}

} // namespace

// A toast of 0.3 s centred in its window is listed by its text alone; any other toast also gives
// its seconds and centre, as "Saved (2 s at 10,20)". A toast with an empty window size never
// counts as centred.
QStringList toasts()
{
    QStringList described;
    for (const kit::Toast::Shown &shown : kit::Toast::shownMessages()) {
        const bool brief = qFuzzyCompare(shown.seconds, 0.3);
        const bool centred = !shown.windowSize.isEmpty() && shown.center == QRect(QPoint(), shown.windowSize).center();
        described << (brief && centred ? shown.text : toastDescription(shown.text, shown.seconds, shown.center));
    }
    return described;
}

// Builds the string that toasts() gives for a 0.3 s toast centred on `view`, so the two can be
// compared.
QString toastOn(QWidget *view, const QString &text)
{
    return toastDescription(text, 0.3, view->mapTo(view->window(), view->rect().center()));
}

kit::ViewController *topScreen()
{
    kit::Window *window = kit::Window::keyWindow();
    return window ? window->topMostViewController() : nullptr;
}

kit::ViewController *shownScreen(kit::TabBarController *tabs)
{
    auto *navigation = qobject_cast<kit::NavigationController *>(tabs->selectedViewController());
    return navigation ? navigation->topViewController() : nullptr;
}

// Returns the PNG path, or an empty string when there is no key window. The root is
// LUMETRA_SCREENS_DIR, or "screens" under the current directory.
QString saveScreenshot(const QString &suite, const QString &step)
{
    kit::Window *window = kit::Window::keyWindow();
    if (!window)
        return {};
    QString root = qEnvironmentVariable("LUMETRA_SCREENS_DIR");
    if (root.isEmpty())
        root = QDir::currentPath() + QStringLiteral("/screens");
    const QString dir = root + u'/' + suite;
    QDir().mkpath(dir);
    // Steps are often data tags ("remote notification, logged in", "待运输"): file names keep no spaces or
    // commas, and keep the letters of any script so that two steps never share a file.
    static const QRegularExpression unsafe(QStringLiteral("[^\\p{L}\\p{N}_.-]+"));
    QString name = step;
    // Each run of other characters becomes one dash: "remote notification, logged in" gives
    // "remote-notification-logged-in".
    name.replace(unsafe, QStringLiteral("-"));
    const QString path = dir + u'/' + name + QStringLiteral(".png");
    // Delivers pending events so the widgets are up to date when grabbed.
    QApplication::processEvents();
    window->grab().save(path);
    verifyTextsWhole(step);
    // Takes the same cleaned name as the PNG, so the kept texts sit beside the screenshot under
    // root/suite.
    verifyDrawnTexts(root, suite, name, step);
    return path;
}

} // namespace harness
