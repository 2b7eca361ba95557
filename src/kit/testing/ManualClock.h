#pragma once
// A clock for tests: deferred main-queue tasks wait until the test moves time on with advance(), then run in
// the order they fall due (tasks scheduled meanwhile included). Installed while it lives; what is still
// waiting when it goes is dropped unrun.
#include "kit/core/MainQueue.h"

#include <vector>

namespace kit {

class ManualClock : public MainQueue::Clock
{
public:
    ManualClock();
    ~ManualClock() override;

    void schedule(int ms, std::function<void()> task) override;

    // Moves time on by `ms` and runs every task due by then.
    void advance(int ms);
    qint64 now() const { return m_now; }
    int pendingCount() const { return int(m_tasks.size()); }

private:
    struct Task
    {
        qint64 due;
        quint64 order;
        std::function<void()> run;
    };

    qint64 m_now = 0;
    quint64 m_nextOrder = 0;
    std::vector<Task> m_tasks;
};

} // namespace kit
