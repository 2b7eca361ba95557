/*
 * Installs itself as the main queue's clock while alive and runs deferred tasks only on demand.
 */
#include "kit/testing/ManualClock.h"

#include <algorithm>

namespace kit {

ManualClock::ManualClock() { MainQueue::setClock(this); }

ManualClock::~ManualClock() { MainQueue::setClock(nullptr); }

void ManualClock::schedule(int ms, std::function<void()> task)
{
    // Negative delays count as 0; the order number breaks ties, so tasks due together run in
    // scheduling order.
    m_tasks.push_back({m_now + qMax(0, ms), m_nextOrder++, std::move(task)});
}

void ManualClock::advance(int ms)
{
    const qint64 target = m_now + qMax(0, ms);
    for (;;) {
        const auto next = std::min_element(m_tasks.begin(), m_tasks.end(), [](const Task &a, const Task &b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == m_tasks.end() || next->due > target)
            break;
        m_now = next->due;
        // The task is moved out and erased before it runs, because running it may schedule more
        // and invalidate the iterator.
        const std::function<void()> run = std::move(next->run);
        m_tasks.erase(next);
        run();
    }
    m_now = target;
}

} // namespace kit
