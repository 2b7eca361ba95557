#include "publish/PublishScenes.h"

#include "publish/ForthViewController.h"
#include "kit/controllers/Storyboard.h"

void registerPublishScenes()
{
    kit::Storyboard::registerScreen<ForthViewController>(QStringLiteral("Main"), QStringLiteral("ForthViewController"));
}
