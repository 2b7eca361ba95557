#include "common/WhileOpen.h"

#include "kit/controllers/NavigationController.h"
#include "kit/controllers/Window.h"

#include <algorithm>

bool isInWindow(const kit::ViewController &screen)
{
    const kit::Window *window = kit::Window::keyWindow();
    if (!window)
        return false;
    const kit::ViewController *root = &screen;
    for (;;) {
        while (root->parentViewController())
            root = root->parentViewController();
        const kit::ViewController *presenting = root->presentingViewController();
        if (!presenting)
            break;
        root = presenting;
    }
    return root == window->rootViewController();
}

void removeFromStack(kit::ViewController &screen)
{
    kit::NavigationController *navigation = screen.navigationController();
    if (!navigation)
        return;
    if (navigation->topViewController() == &screen) {
        navigation->popViewControllerAnimated(true);
        return;
    }
    std::vector<std::shared_ptr<kit::ViewController>> kept = navigation->viewControllers();
    std::erase_if(kept, [&screen](const auto &c) { return c.get() == &screen; });
    navigation->setViewControllers(kept, true);
}
