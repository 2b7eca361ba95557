#include "app/AppScenes.h"

#include "account/LoginStoryboard.h"
#include "app/BaseTabBarController.h"
#include "app/CustomTabBar.h"
#include "app/FirstNavigationController.h"
#include "common/CommonScenes.h"
#include "kit/Storyboard.h"
#include "market/FirstViewController.h"
#include "me/ThirdViewController.h"
#include "messages/FifthViewController.h"
#include "publish/ForthViewController.h"
#include "waybill/SecondViewController.h"

namespace {

const QString kMain = QStringLiteral("Main");

template<class Navigation = kit::NavigationController>
std::shared_ptr<kit::ViewController> tab(const QString &rootScene, const QString &title)
{
    auto navigation = std::make_shared<Navigation>(kit::Storyboard::instantiate(kMain, rootScene));
    navigation->tabBarItem()->setTitle(title);
    return navigation;
}

// The root tab bar controller with its five tabs; the gate maps the titles of tabs 1 to 4.
std::shared_ptr<kit::ViewController> makeBaseTabBarController()
{
    auto controller = std::make_shared<BaseTabBarController>();
    controller->setViewControllers({tab<FirstNavigationController>(QStringLiteral("FirstViewController"),
                                                                  QStringLiteral("首页")),
                                    tab(QStringLiteral("ForthViewController"), QStringLiteral("发布")),
                                    tab(QStringLiteral("SecondViewController"), QStringLiteral("运单")),
                                    tab(QStringLiteral("FifthViewController"), QStringLiteral("消息")),
                                    tab(QStringLiteral("ThirdViewController"), QStringLiteral("我的"))});
    return controller;
}

template<class Screen>
void registerScreen(const QString &storyboard, const QString &identifier)
{
    kit::Storyboard::registerScene(storyboard, identifier, [] { return std::make_shared<Screen>(); });
}

} // namespace

// Resources of a static library are registered by hand, outside any namespace.
static void initResources() { Q_INIT_RESOURCE(resources); }

void registerAppScenes()
{
    initResources();
    kit::Storyboard::registerScene(kMain, QStringLiteral("BaseTabBarController"), makeBaseTabBarController);
    registerScreen<FirstViewController>(kMain, QStringLiteral("FirstViewController"));
    registerScreen<ForthViewController>(kMain, QStringLiteral("ForthViewController"));
    registerScreen<SecondViewController>(kMain, QStringLiteral("SecondViewController"));
    registerScreen<FifthViewController>(kMain, QStringLiteral("FifthViewController"));
    registerScreen<ThirdViewController>(kMain, QStringLiteral("ThirdViewController"));
    kit::Nib::registerView(QStringLiteral("CustomTabBar"), [] { return new CustomTabBar; });
    registerCommonScenes();
    registerLoginStoryboard();
}
