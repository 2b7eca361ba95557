#include "common/LoginScreen.h"

#include "kit/controllers/NavigationController.h"
#include "kit/controllers/Storyboard.h"
#include "kit/controllers/TabBarController.h"

void presentLoginScreenFrom(kit::ViewController *screen)
{
    auto login = kit::Storyboard::instantiate(QStringLiteral("LoginStoryboard"), QStringLiteral("LoginViewController"));
    if (!login)
        return;
    kit::NavigationController *navigation = screen->navigationController();
    kit::TabBarController *tabs = navigation ? navigation->tabBarController() : nullptr;
    if (tabs) {
        // The login screen belongs to another feature: its property is set through the meta-object.
        QMetaObject::invokeMethod(
            login.get(), "setBaseTabContrl", Qt::DirectConnection,
            Q_ARG(std::shared_ptr<kit::TabBarController>, tabs->sharedAs<kit::TabBarController>()));
    }
    screen->presentViewController(login, true);
}
