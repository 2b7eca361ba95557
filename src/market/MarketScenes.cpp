#include "market/MarketScenes.h"

#include "market/FirstDetailViewController.h"
#include "market/FirstViewController.h"
#include "kit/controllers/Storyboard.h"

void registerMarketScenes()
{
    kit::Storyboard::registerScreen<FirstViewController>(QStringLiteral("Main"), QStringLiteral("FirstViewController"));
    kit::Storyboard::registerScreen<FirstDetailViewController>(QStringLiteral("Main"),
                                                               QStringLiteral("FirstDetailViewController"));
}
