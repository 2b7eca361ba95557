#include "common/PlainAlert.h"

#include "kit/controllers/AlertController.h"
#include "kit/core/Log.h"
#include "net/ReplyEnvelope.h"

std::shared_ptr<kit::AlertController> makePlainAlert(const QString &message)
{
    auto alert = kit::AlertController::alertControllerWithTitle(QString(), message, kit::AlertController::Style::Alert);
    alert->addAction({QStringLiteral("确定"), kit::AlertAction::Style::Default, {}});
    return alert;
}

void presentPlainAlert(kit::ViewController *screen, const QString &message)
{
    if (!screen->isViewLoaded() || !screen->view()->isVisible()) {
        qCInfo(lcApp) << "alert not shown: its screen has closed";
        return;
    }
    screen->presentViewController(makePlainAlert(message), true);
}

bool presentResultText(kit::ViewController *screen, const ReplyEnvelope &reply)
{
    const std::optional<QString> message = reply.messageText();
    if (!message)
        return false;
    presentPlainAlert(screen, *message);
    return true;
}
