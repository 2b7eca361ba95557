#include "me/MeScenes.h"

#include "kit/controllers/Storyboard.h"
#include "me/ThirdViewController.h"

void registerMeScenes()
{
    kit::Storyboard::registerScreen<ThirdViewController>(QStringLiteral("Main"), QStringLiteral("ThirdViewController"));
}
