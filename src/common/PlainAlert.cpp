#include "common/PlainAlert.h"

#include "kit/controllers/AlertController.h"
#include "kit/core/Log.h"
#include "net/ReplyEnvelope.h"

std::shared_ptr<kit::AlertController> makePlainAlert(const QString &message, std::function<void()> closed)
{
    auto alert = kit::AlertController::alertControllerWithTitle(QString(), message, kit::AlertController::Style::Alert);
    alert->addAction({QStringLiteral("确定"), kit::AlertAction::Style::Default, std::move(closed)});
    return alert;
}

void presentPlainAlert(kit::ViewController *screen, const QString &message, std::function<void()> closed)
{
    if (!screen->isViewLoaded() || !screen->view()->isVisible()) {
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
