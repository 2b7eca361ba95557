#include "market/MarketScenes.h"

#include "market/FirstViewController.h"
#include "kit/controllers/Storyboard.h"

void registerMarketScenes()
{
    kit::Storyboard::registerScreen<FirstViewController>(QStringLiteral("Main"), QStringLiteral("FirstViewController"));
}
