#pragma once
// Deferred work on the main thread, as the platform's dispatch_after on the main queue: a task runs once,
// `ms` milliseconds from now. A clock decides when tasks fall due: real timers, unless a test installs its
// own (kit/testing's ManualClock) to step through timed sequences without waiting.
#include <QObject>
#include <QPointer>

#include <functional>

namespace kit::MainQueue {

// Runs `task` `ms` from now; it keeps alive whatever it captures until then.
void after(int ms, std::function<void()> task);
// The same, dropped unrun when `context` is gone by then.
void after(int ms, QObject *context, std::function<void()> task);

class Clock
{
public:
    virtual ~Clock() = default;
    // `task` is to run `ms` from now; it carries its own check of its context.
    virtual void schedule(int ms, std::function<void()> task) = 0;
};

// The clock in charge; nullptr gives the real timers back.
void setClock(Clock *clock);

} // namespace kit::MainQueue
