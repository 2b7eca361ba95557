#include "common/PlainAlert.h"

#include "common/WhileOpen.h"
#include "kit/controllers/AlertController.h"
#include "kit/core/Log.h"
#include "net/ReplyEnvelope.h"

#include <QEvent>
#include <QTimer>

std::shared_ptr<kit::AlertController> makePlainAlert(const QString &message, std::function<void()> closed)
{
    auto alert = kit::AlertController::alertControllerWithTitle(QString(), message, kit::AlertController::Style::Alert);
    alert->addAction({QStringLiteral("确定"), kit::AlertAction::Style::Default, std::move(closed)});
    return alert;
}

namespace {

// The alert of a screen still in the window but out of view (another tab shown, a screen pushed over it) waits for
// the screen to be shown again: its outcome is told where it belongs, never lost. Gone with the screen's view.
class AlertWhenShown : public QObject
{
public:
    AlertWhenShown(kit::ViewController *screen, const QString &message, std::function<void()> closed)
        : QObject(screen->view()),
          m_screen(screen->weak_from_this()),
          m_message(message),
          m_closed(std::move(closed))
    {
        screen->view()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            // After the turn that shows the screen, once its appearance is done.
            QTimer::singleShot(0, this, [this] {
                if (const auto screen = m_screen.lock())
                    presentPlainAlert(screen.get(), m_message, std::move(m_closed));
                deleteLater();
            });
        }
        return false;
    }

private:
    std::weak_ptr<kit::ViewController> m_screen;
    QString m_message;
    std::function<void()> m_closed;
};

} // namespace

void presentPlainAlert(kit::ViewController *screen, const QString &message, std::function<void()> closed)
{
    const bool loaded = screen->isViewLoaded();
    if (loaded && !screen->view()->isVisible() && isInWindow(*screen)) {
        new AlertWhenShown(screen, message, std::move(closed));
        return;
    }
    if (!loaded || !screen->view()->isVisible()) {
        qCInfo(lcApp) << "alert not shown: its screen has closed";
        if (closed)
            closed();
        return;
    }
    const auto alert = makePlainAlert(message, closed);
    screen->presentViewController(alert, true);
    // Refused (another one is up): nothing will close it.
    if (!alert->presentingViewController() && closed)
        closed();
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
