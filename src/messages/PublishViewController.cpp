#include "messages/PublishViewController.h"

#include "kit/controllers/TabBarController.h"

PublishViewController::PublishViewController() { setTitle(QStringLiteral("推送货源")); }

void PublishViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    if (kit::TabBarController *tabs = tabBarController())
        tabs->setTabBarHidden(true);
}
