#include "kit/device/FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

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
    if (m_window && widget && widget->window() == m_window) {
        QCoreApplication::instance()->removeEventFilter(this);
        // The frame is handed to the screen when this paint pass ends; a zero timer runs after it.
        QTimer::singleShot(0, this, &FirstFrame::open);
    }
    return false;
}

void FirstFrame::open()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    QCoreApplication::instance()->removeEventFilter(this);
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    const QList<Pending> pending = std::exchange(m_pending, {});
    for (const Pending &item : pending)
        if (item.context)
            item.work();
}

} // namespace kit
