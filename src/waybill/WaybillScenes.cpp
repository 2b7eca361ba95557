#include "waybill/WaybillScenes.h"

#include "kit/controllers/Storyboard.h"
#include "waybill/OrderDetailPlaceholderViewController.h"
#include "waybill/SecondViewController.h"

void registerWaybillScenes()
{
    const QString main = QStringLiteral("Main");
    kit::Storyboard::registerScreen<SecondViewController>(main, QStringLiteral("SecondViewController"));
    // The three order details, until they are built.
    for (const char *detail : {"DaiyunshuDetailViewController", "OrderdetailViewController", "YiwanchengDetailViewController"})
        kit::Storyboard::registerScreen<OrderDetailPlaceholderViewController>(main, QLatin1String(detail));
}
