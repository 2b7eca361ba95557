#include "kit/controllers/AlertSlot.h"

#include "kit/controllers/AlertController.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/OnView.h"
#include "kit/controllers/PageViewController.h"
#include "kit/core/Log.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <deque>
#include <vector>

namespace kit {
namespace {

// Whether a stack or pager that holds `screen` is sliding: a change kept for the slide's end may yet cover it. The
// slide's end is heard as a change of what is on view.
bool isSliding(const ViewController &screen)
{
    for (const ViewController *parent = screen.parentViewController(); parent;
         parent = parent->parentViewController()) {
        const auto *navigation = qobject_cast<const NavigationController *>(parent);
        const auto *pager = qobject_cast<const PageViewController *>(parent);
        if ((navigation && navigation->isTransitioning()) || (pager && pager->isTransitioning()))
            return true;
    }
    return false;
}

// The alerts asked for, in the order asked, and the one shown. Lives with the application.
class AlertQueue : public QObject
{
public:
    static AlertQueue *instance()
    {
        static QPointer<AlertQueue> queue;
        if (!queue && QCoreApplication::instance() && !QCoreApplication::closingDown()) {
            queue = new AlertQueue;
            // What still waits at quit goes, unshown and untold, while the screens it holds can still go.
            qAddPostRoutine([] { delete queue.data(); });
        }
        return queue;
    }

    void add(ViewController &screen, const std::shared_ptr<AlertController> &alert, bool animated,
             std::function<void()> unanswered)
    {
        m_waiting.push_back({screen.weak_from_this(), alert, animated, std::move(unanswered)});
        showNext();
    }

    void withdraw(const AlertController &alert)
    {
        Waiting withdrawn;
        if (m_shown.alert.get() == &alert) {
            withdrawn = std::exchange(m_shown, {});
            withdrawn.alert->dismissViewControllerAnimated(false);
        } else {
            const auto it
                = std::ranges::find_if(m_waiting, [&alert](const Waiting &w) { return w.alert.get() == &alert; });
            if (it == m_waiting.end())
                return;
            withdrawn = std::move(*it);
            m_waiting.erase(it);
        }
        if (!withdrawn.alert->isAnswered() && withdrawn.unanswered)
            withdrawn.unanswered();
    }

private:
    struct Waiting
    {
        std::weak_ptr<ViewController> screen;
        std::shared_ptr<AlertController> alert;
        bool animated = true;
        std::function<void()> unanswered;
    };

    AlertQueue()
    {
        whenOnViewMayChange(this, [this] {
            if (!m_waiting.empty() || m_shown.alert)
                showNext();
        });
    }

    void showNext()
    {
        if (!isShownAlertUp())
            letGoOfShownAlert();
        letGoOfClosedScreens();
        if (isShownAlertUp())
            return;
        for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it) {
            const std::shared_ptr<ViewController> screen = it->screen.lock();
            if (!screen || !isOnView(*screen) || screen->presentedViewController())
                continue;
            // Its turn has come, but what it belongs to has not settled yet.
            if (isSliding(*screen))
                return;
            Waiting next = std::move(*it);
            m_waiting.erase(it);
            show(*screen, std::move(next));
            return;
        }
    }

    void show(ViewController &screen, Waiting next)
    {
        m_shown = std::move(next);
        screen.presentViewController(m_shown.alert, m_shown.animated);
        if (!isShownAlertUp())
            letGoOfShownAlert();
    }

    bool isShownAlertUp() const
    {
        return m_shown.alert && m_shown.alert->presentingViewController() && isInWindow(*m_shown.alert);
    }

    // The shown alert has closed: through one of its actions, or taken along by its screen without an answer.
    void letGoOfShownAlert()
    {
        Waiting shown = std::exchange(m_shown, {});
        if (shown.alert && !shown.alert->isAnswered() && shown.unanswered) {
            qCInfo(lcKit) << "alert closed unanswered: its screen took it along";
            shown.unanswered();
        }
    }

    // Taken off the queue before any of their blocks runs: a block may ask for another alert.
    void letGoOfClosedScreens()
    {
        std::vector<Waiting> closed;
        std::erase_if(m_waiting, [&closed](Waiting &waiting) {
            const std::shared_ptr<ViewController> screen = waiting.screen.lock();
            if (screen && isInWindow(*screen))
                return false;
            closed.push_back(std::move(waiting));
            return true;
        });
        for (Waiting &waiting : closed) {
            qCInfo(lcKit) << "alert not shown: its screen has closed";
            if (waiting.unanswered)
                waiting.unanswered();
        }
    }

    std::deque<Waiting> m_waiting;
    Waiting m_shown;
};

} // namespace

void withdrawAlert(const AlertController &alert)
{
    if (AlertQueue *queue = AlertQueue::instance())
        queue->withdraw(alert);
}

void presentAlertInTurn(ViewController &screen, const std::shared_ptr<AlertController> &alert, bool animated,
                        std::function<void()> unanswered)
{
    AlertQueue *queue = AlertQueue::instance();
    if (!alert || !queue)
        return;
    if (!isInWindow(screen)) {
        qCInfo(lcKit) << "alert not shown: its screen has closed";
        if (unanswered)
            unanswered();
        return;
    }
    queue->add(screen, alert, animated, std::move(unanswered));
}

} // namespace kit
