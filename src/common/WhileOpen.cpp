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

bool isOnView(kit::ViewController &screen)
{
    if (!screen.isViewLoaded() || !screen.view()->isVisible() || !isInWindow(screen))
        return false;
    const kit::ViewController *over = screen.presentedViewController();
    return !over || over->modalPresentationStyle() != kit::ViewController::PresentationStyle::FullScreen;
}

void removeFromStack(kit::ViewController &screen)
{
    if (kit::NavigationController *navigation = screen.navigationController())
        navigation->removeViewController(&screen, true);
}
