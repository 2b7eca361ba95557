#include "kit/core/MainQueue.h"

#include <QCoreApplication>
#include <QTimer>

namespace kit::MainQueue {
namespace {

Clock *g_clock = nullptr;

} // namespace

void setClock(Clock *clock) { g_clock = clock; }

void after(int ms, std::function<void()> task)
{
    if (g_clock) {
        g_clock->schedule(ms, std::move(task));
        return;
    }
    // Tied to the application, so a task still waiting at quit is freed with it.
    QTimer::singleShot(ms, QCoreApplication::instance(), std::move(task));
}

void after(int ms, QObject *context, std::function<void()> task)
{
    after(ms, [guard = QPointer<QObject>(context), task = std::move(task)] {
        if (guard)
            task();
    });
}

} // namespace kit::MainQueue
