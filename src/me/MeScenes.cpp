#include "me/MeScenes.h"

#include "me/ThirdViewController.h"
#include "kit/controllers/Storyboard.h"

void registerMeScenes()
{
    kit::Storyboard::registerScreen<ThirdViewController>(QStringLiteral("Main"), QStringLiteral("ThirdViewController"));
}
