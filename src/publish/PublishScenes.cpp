#include "publish/PublishScenes.h"

#include "kit/controllers/Storyboard.h"
#include "publish/ForthViewController.h"

void registerPublishScenes()
{
    kit::Storyboard::registerScreen<ForthViewController>(QStringLiteral("Main"), QStringLiteral("ForthViewController"));
}
