#include "kit/device/FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace kit {

FirstFrame &FirstFrame::instance()
{
    // Parented to the application: it goes with the event loop it filters.
    static QPointer<FirstFrame> gate;
    if (!gate) {
        gate = new FirstFrame;
        gate->setParent(QCoreApplication::instance());
    }
    return *gate;
}

void FirstFrame::watch(QWidget *window)
{
    FirstFrame &gate = instance();
    if (gate.m_waiting || !window)
        return;
    gate.m_window = window;
    gate.m_waiting = true;
    // A window closed before it was drawn holds nothing back.
    connect(window, &QObject::destroyed, &gate, &FirstFrame::open);
    // Paint events reach the window's children, not the window itself, when they cover it.
    QCoreApplication::instance()->installEventFilter(&gate);
}

void FirstFrame::whenShown(QObject *context, std::function<void()> work)
{
    if (!isWaiting()) {
        work();
        return;
    }
    instance().m_pending.append({context, std::move(work)});
}

bool FirstFrame::isWaiting() { return instance().m_waiting; }

bool FirstFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || !m_waiting)
        return false;
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (!m_window || !widget || widget->window() != m_window)
        return false;
    m_drawn.insert(widget);
    if (!m_passEnding) {
        m_passEnding = true;
        // The pass flushes its frame to the screen when it ends; a zero timer runs after it.
        QTimer::singleShot(0, this, &FirstFrame::passEnded);
    }
    return false;
}

void FirstFrame::passEnded()
{
    m_passEnding = false;
    if (everythingShownIsDrawn())
        open();
}

// Every widget of the window with a part on screen, neither hidden nor wholly covered by an opaque one above it (a
// window covered by its children is never painted itself), has been drawn.
bool FirstFrame::everythingShownIsDrawn() const
{
    if (!m_window)
        return true;
    QList<QWidget *> widgets = m_window->findChildren<QWidget *>();
    widgets.prepend(m_window);
    return std::all_of(widgets.cbegin(), widgets.cend(), [this](const QWidget *widget) {
        return m_drawn.contains(widget) || widget->window() != m_window || !widget->isVisible()
               || !widget->updatesEnabled() || widget->visibleRegion().isEmpty();
    });
}

void FirstFrame::open()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    m_drawn.clear();
    QCoreApplication::instance()->removeEventFilter(this);
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    const QList<Pending> pending = std::exchange(m_pending, {});
    for (const Pending &item : pending)
        if (item.context)
            item.work();
}

} // namespace kit
