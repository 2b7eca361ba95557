#include "account/LoginStoryboard.h"

#include "account/ForgetLoginSecretViewController.h"
#include "account/LoginViewController.h"
#include "account/SelectViewController.h"
#include "account/ZhuCeViewController.h"
#include "kit/controllers/Storyboard.h"

namespace {

template<class Scene>
void registerScene(const char *identifier)
{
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
}

std::shared_ptr<kit::ViewController> presentLoginScene(kit::ViewController *presenter, const QString &identifier)
{
    auto scene = kit::Storyboard::instantiate(kLoginStoryboard, identifier);
    if (scene)
        presenter->presentViewController(scene, true);
    return scene;
}
