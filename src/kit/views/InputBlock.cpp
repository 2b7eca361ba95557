/*
 * InputBlock adds its widget to one shared application event filter for as long as the block
 * lives, and that filter drops user input aimed at any registered widget or anything under it. The
 * filter goes onto qApp when the list gains its first widget and comes off when the list empties.
 * Input is checked twice: at the QWindow, where the target is worked out from the focus widget or
 * the point under the pointer, and again at each widget it is sent to. A swallowed mouse release
 * also lets go of any button left drawn down in that window.
 */
#include "kit/views/InputBlock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace kit {
namespace {

// Only these event types are swallowed; paint, resize, focus and all other events pass, so a
// blocked widget still draws and lays out.
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// Finds the top-level widget whose native window is `window`, or null when no top-level widget
// owns it.
QWidget *topLevelOf(const QWindow *window)
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    const auto found
        = std::find_if(tops.begin(), tops.end(), [window](QWidget *top) { return top->windowHandle() == window; });
    return found == tops.end() ? nullptr : *found;
}

// The widget a window's input goes to: the focus widget for keys, else the one under the point.
QWidget *targetInWindow(const QWindow *window, const QEvent *event)
{
    QWidget *top = topLevelOf(window);
    if (!top)
        return nullptr;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        return QApplication::focusWidget();
    // Mouse and wheel events carry one point; a touch is placed by its first point; any other
    // input, a context menu included, falls back to the top-level widget.
    const auto *pointer = dynamic_cast<const QSinglePointEvent *>(event);
    const auto *touch = dynamic_cast<const QTouchEvent *>(event);
    QPointF point;
    if (pointer)
        point = pointer->position();
    else if (touch && !touch->points().isEmpty())
        point = touch->points().constFirst().position();
    else
        return top;
    QWidget *under = top->childAt(point.toPoint());
    return under ? under : top;
}

// A button pressed before the block came would stay drawn down, its release swallowed: it is let go, without a
// click.
void letGoOfPressedButtons(QWidget *top)
{
    if (!top)
        return;
    // findChildren searches at every depth, and setDown(false) only changes how the button is
    // drawn, so no click results.
    const QList<QAbstractButton *> buttons = top->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons)
        if (button->isDown())
            button->setDown(false);
}

// One event filter on the application while any block stands: it sees input at the window, before the
// widget under the finger takes the focus, and again at every widget it is sent to.
class Swallower : public QObject
{
public:
    static Swallower &shared()
    {
        // Built once, parented to qApp and never rebuilt, so the first call needs a live
        // QApplication.
        static Swallower *swallower = new Swallower(qApp);
        return *swallower;
    }

    void add(QWidget *widget)
    {
        if (m_blocked.empty())
            qApp->installEventFilter(this);
        // Entries are not merged: two blocks on one widget add two entries, and input stays
        // blocked until both have ended.
        m_blocked.emplace_back(widget);
    }

    void remove(QWidget *widget)
    {
        // Only one entry goes per remove, matching the one add of each block.
        const auto found = std::find(m_blocked.begin(), m_blocked.end(), widget);
        if (found != m_blocked.end())
            m_blocked.erase(found);
        // A destroyed widget leaves a null QPointer behind; pruning those lets the list empty so
        // the filter comes off.
        std::erase_if(m_blocked, [](const QPointer<QWidget> &blocked) { return !blocked; });
        if (m_blocked.empty())
            qApp->removeEventFilter(this);
    }

    bool blocks(const QWidget *widget) const
    {
        // A widget is blocked when it is a registered widget or lies anywhere beneath one; null
        // never is.
        return widget && std::any_of(m_blocked.begin(), m_blocked.end(), [widget](const QPointer<QWidget> &blocked) {
                   return blocked && (blocked == widget || blocked->isAncestorOf(widget));
               });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!isUserInput(event->type()))
            return false;
        QWidget *top = nullptr;
        // A widget sees input as it is delivered; a QWindow sees it earlier, before a press moves
        // the focus, which is why both are checked.
        if (watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (!blocks(widget))
                return false;
            top = widget->window();
        } else if (const auto *window = qobject_cast<QWindow *>(watched)) {
            if (!blocks(targetInWindow(window, event)))
                return false;
            top = topLevelOf(window);
        } else {
            return false;
        }
        // Only a release lets buttons go, since the release that would have raised a button
        // pressed before the block is the one being swallowed.
        if (event->type() == QEvent::MouseButtonRelease)
            letGoOfPressedButtons(top);
        // Returning true consumes the event, so neither the window nor the widget gets it.
        return true;
    }

private:
    using QObject::QObject;
    std::vector<QPointer<QWidget>> m_blocked;
};

} // namespace

InputBlock::InputBlock(QWidget *widget) : m_widget(widget)
{
    if (widget)
        Swallower::shared().add(widget);
}

InputBlock::~InputBlock()
{
    // Once qApp is gone the filter, its child, is gone with it and there is nothing to remove. A
    // destroyed widget makes m_widget null, and that remove still prunes the dead entries.
    if (qApp)
        Swallower::shared().remove(m_widget);
}

} // namespace kit
