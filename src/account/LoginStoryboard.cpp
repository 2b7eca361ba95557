/*
 * Registers the login storyboard's scenes by identifier with kit::Storyboard. Each scene is a
 * maker that builds a fresh screen per instantiation. It also registers makers for the login and
 * change-password openers. presentLoginScene instantiates a scene by identifier and presents it
 * only when a screen comes back.
 */
#include "account/LoginStoryboard.h"

#include "account/ChangeSecretViewController.h"
#include "account/ForgetLoginSecretViewController.h"
#include "account/LoginViewController.h"
#include "account/SelectViewController.h"
#include "account/ZhuCeViewController.h"
#include "common/Openers.h"
#include "kit/controllers/Storyboard.h"

namespace {

template<class Scene>
void registerScene(const char *identifier)
{
    // The identifier is the class name as text, and presentLoginScene callers must pass exactly
    // the same string.
    kit::Storyboard::registerScene(kLoginStoryboard, QLatin1String(identifier),
                                   [] { return std::make_shared<Scene>(); });
}

} // namespace

void registerLoginStoryboard()
{
    registerScene<LoginViewController>("LoginViewController");
    registerScene<SelectViewController>("SelectViewController");
    registerScene<ZhuCeViewController>("ZhuCeViewController");
    registerScene<ForgetLoginSecretViewController>("ForgetLoginSecretViewController");
    // The login opener hands over the tab bar and the tab to select after a login, with 0 meaning
    // none.
    openers::openLoginScreen.registerMaker([](const std::shared_ptr<kit::TabBarController> &tabs, int selectItem) {
        auto login = std::make_shared<LoginViewController>();
        login->setBaseTabContrl(tabs);
        login->setTabBarSelectItem(selectItem);
        return login;
    });
    // The change-password screen is reachable only through its opener and is not a scene of this
    // storyboard.
    openers::openChangeSecret.registerMaker([] { return std::make_shared<ChangeSecretViewController>(); });
}

std::shared_ptr<kit::ViewController> presentLoginScene(kit::ViewController *presenter, const QString &identifier)
{
    auto scene = kit::Storyboard::instantiate(kLoginStoryboard, identifier);
    // An unknown identifier yields nullptr, so nothing is presented and nullptr is returned.
    if (scene)
        presenter->presentViewController(scene, true);
    return scene;
}
