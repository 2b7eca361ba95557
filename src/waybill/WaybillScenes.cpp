#include "waybill/WaybillScenes.h"

#include "kit/controllers/Storyboard.h"
#include "waybill/DaiyunshuDetailViewController.h"
#include "waybill/MyReceivableViewController.h"
#include "waybill/OrderDetailPlaceholderViewController.h"
#include "waybill/SecondViewController.h"

void registerWaybillScenes()
{
    const QString main = QStringLiteral("Main");
    kit::Storyboard::registerScreen<SecondViewController>(main, QStringLiteral("SecondViewController"));
    kit::Storyboard::registerScreen<DaiyunshuDetailViewController>(main, QStringLiteral("DaiyunshuDetailViewController"));
    // The in-transit and completed details, until they are built.
    for (const char *detail : {"OrderdetailViewController", "YiwanchengDetailViewController"})
        kit::Storyboard::registerScreen<OrderDetailPlaceholderViewController>(main, QLatin1String(detail));
    // Opened by the personal tab.
    kit::Storyboard::registerScreen<MyReceivableViewController>(main, QStringLiteral("MyReceivableViewController"));
}
