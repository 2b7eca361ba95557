#include "common/WhileOpen.h"

#include "kit/controllers/NavigationController.h"
#include "kit/controllers/Window.h"

#include <algorithm>

namespace {

// A popped screen keeps its place in the tree while its view slides out; it left its stack at the tap.
bool leftItsStack(const kit::ViewController &screen)
{
    const auto *navigation = qobject_cast<const kit::NavigationController *>(screen.parentViewController());
    return navigation && std::ranges::none_of(navigation->viewControllers(), [&screen](const auto &c) {
               return c.get() == &screen;
           });
}

} // namespace

bool isInWindow(const kit::ViewController &screen)
{
    const kit::Window *window = kit::Window::keyWindow();
    if (!window)
        return false;
    const kit::ViewController *root = &screen;
    for (;;) {
        for (; root->parentViewController(); root = root->parentViewController())
            if (leftItsStack(*root))
                return false;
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
