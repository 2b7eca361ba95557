#include "waybill/WaybillScenes.h"

#include "waybill/SecondViewController.h"
#include "kit/controllers/Storyboard.h"

void registerWaybillScenes()
{
    kit::Storyboard::registerScreen<SecondViewController>(QStringLiteral("Main"), QStringLiteral("SecondViewController"));
}
