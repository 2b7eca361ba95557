#include "common/PlainAlert.h"

#include "common/QPMAlertController.h"
#include "common/WhileOpen.h"
#include "kit/controllers/AlertController.h"
#include "kit/core/Log.h"
#include "net/ReplyEnvelope.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <deque>

std::shared_ptr<kit::AlertController> makePlainAlert(const QString &message, std::function<void()> closed)
{
    auto alert = kit::AlertController::alertControllerWithTitle(QString(), message, kit::AlertController::Style::Alert);
    alert->addAction({QStringLiteral("确定"), kit::AlertAction::Style::Default, std::move(closed)});
    return alert;
}

namespace {

constexpr int kCoveredRetryMs = 100;

// Presents the alert over a shown screen; false when it is refused (another one is up), `closed` then unrun.
bool presentNow(kit::ViewController &screen, const AlertMaker &make, std::function<void()> closed)
{
    const auto alert = make(std::move(closed));
    screen.presentViewController(alert, true);
    return alert->presentingViewController() != nullptr;
}

// The alerts of a screen still in the window but out of view, in the order asked: its outcomes are told where they
// belong, never lost. When the screen is shown again they come one after another, each once the one before has
// closed. Lives with the screen's view; the closing blocks of alerts never shown run when it goes.
class HeldAlerts : public QObject
{
public:
    static HeldAlerts *of(kit::ViewController &screen)
    {
        return screen.view()->findChild<HeldAlerts *>(objectName(), Qt::FindDirectChildrenOnly);
    }

    static HeldAlerts &make(kit::ViewController &screen)
    {
        if (HeldAlerts *held = of(screen))
            return *held;
        return *new HeldAlerts(screen);
    }

    ~HeldAlerts() override
    {
        for (Held &held : m_held)
            if (held.closed)
                held.closed();
    }

    bool isBusy() const { return m_showing || !m_held.empty(); }

    // Shown at once when the screen is on view and holds nothing before it.
    void hold(AlertMaker make, std::function<void()> closed)
    {
        m_held.push_back({std::move(make), std::move(closed)});
        QTimer::singleShot(0, this, [this] { showNext(); });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // After the turn that shows the screen, once its appearance is done.
        if (event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] { showNext(); });
        return false;
    }

private:
    struct Held
    {
        AlertMaker make;
        std::function<void()> closed;
    };

    static QString objectName() { return QStringLiteral("heldAlerts"); }

    explicit HeldAlerts(kit::ViewController &screen) : QObject(screen.view()), m_screen(screen.weak_from_this())
    {
        setObjectName(objectName());
        m_coveredRetry.setSingleShot(true);
        m_coveredRetry.setInterval(kCoveredRetryMs);
        connect(&m_coveredRetry, &QTimer::timeout, this, [this] { showNext(); });
        screen.view()->installEventFilter(this);
    }

    void showNext()
    {
        const auto screen = m_screen.lock();
        if (!screen || m_showing || m_held.empty())
            return;
        if (!isInWindow(*screen)) {
            qCInfo(lcApp) << "held alerts not shown: their screen has closed";
            deleteLater();
            return;
        }
        if (!isOnView(*screen)) {
            // Shown but still covered (a screen presented over it sliding away): looked at again shortly; hidden,
            // its next showing says when.
            if (screen->view()->isVisible())
                m_coveredRetry.start();
            return;
        }
        Held next = std::move(m_held.front());
        m_held.pop_front();
        m_showing = true;
        auto closed = [self = QPointer<HeldAlerts>(this), closed = std::move(next.closed)] {
            if (closed)
                closed();
            if (self) {
                self->m_showing = false;
                self->showNext();
            }
        };
        if (!presentNow(*screen, next.make, closed))
            closed();
    }

    std::weak_ptr<kit::ViewController> m_screen;
    std::deque<Held> m_held;
    bool m_showing = false;
    // One look a time, however many showings and looks asked for it.
    QTimer m_coveredRetry;
};

} // namespace

void presentAlertOver(kit::ViewController *screen, AlertMaker make, std::function<void()> closed)
{
    if (!screen->isViewLoaded() || !isInWindow(*screen)) {
        qCInfo(lcApp) << "alert not shown: its screen has closed";
        if (closed)
            closed();
        return;
    }
    // Behind the alerts it already holds, whether or not it is on view now.
    const HeldAlerts *held = HeldAlerts::of(*screen);
    if (!isOnView(*screen) || (held && held->isBusy())) {
        HeldAlerts::make(*screen).hold(std::move(make), std::move(closed));
        return;
    }
    // Refused (another one is up): nothing will close it.
    if (!presentNow(*screen, make, closed) && closed)
        closed();
}

void presentPlainAlert(kit::ViewController *screen, const QString &message, std::function<void()> closed)
{
    presentAlertOver(
        screen, [message](std::function<void()> closed) { return makePlainAlert(message, std::move(closed)); },
        std::move(closed));
}

void presentRetryAlert(kit::ViewController *screen)
{
    presentAlertOver(screen, [](std::function<void()> closed) {
        return QPMAlertController::makeWithOKTitle(QStringLiteral("提示"), QStringLiteral("网络出错，请重新请求。"),
                                                   kit::AlertController::Style::Alert, closed);
    });
}

bool presentResultText(kit::ViewController *screen, const ReplyEnvelope &reply, std::function<void()> closed)
{
    const std::optional<QString> message = reply.messageText();
    if (!message) {
        if (closed)
            closed();
        return false;
    }
    presentPlainAlert(screen, *message, std::move(closed));
    return true;
}
