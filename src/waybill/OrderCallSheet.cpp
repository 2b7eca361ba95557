#include "waybill/OrderCallSheet.h"

#include "kit/controllers/AlertController.h"
#include "kit/core/Log.h"
#include "kit/device/Device.h"
#include "kit/device/Dialer.h"

void dialOrderPhone(const QString &number)
{
    if (!kit::Device::dialer()->dial(number))
        qCInfo(lcApp) << "nothing to dial";
}

void presentOrderCallSheet(kit::ViewController *screen, const QString &shipperTel, const QString &receiverTel)
{
    using kit::AlertAction;
    auto sheet = kit::AlertController::alertControllerWithTitle(QString(), QString(),
                                                                kit::AlertController::Style::ActionSheet);
    sheet->addAction(
        {QStringLiteral("发货方"), AlertAction::Style::Destructive, [shipperTel] { dialOrderPhone(shipperTel); }});
    sheet->addAction(
        {QStringLiteral("收货方"), AlertAction::Style::Default, [receiverTel] { dialOrderPhone(receiverTel); }});
    sheet->addAction({QStringLiteral("取消"), AlertAction::Style::Cancel, {}});
    screen->presentViewController(sheet, true);
}
