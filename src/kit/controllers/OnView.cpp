#include "kit/controllers/OnView.h"

#include "kit/controllers/AlertController.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/PageViewController.h"
#include "kit/controllers/TabBarController.h"
#include "kit/controllers/Window.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace kit {
namespace {

// A popped screen keeps its place in the tree while its view slides out; it left its stack at the tap.
bool leftItsStack(const ViewController &screen)
{
    const auto *navigation = qobject_cast<const NavigationController *>(screen.parentViewController());
    return navigation && std::ranges::none_of(navigation->viewControllers(), [&screen](const auto &c) {
               return c.get() == &screen;
           });
}

// Whether its container shows `child` now, whatever its view still shows while a slide runs.
bool isShownByParent(const ViewController &child)
{
    const ViewController *parent = child.parentViewController();
    if (const auto *navigation = qobject_cast<const NavigationController *>(parent))
        return navigation->topViewController() == &child;
    if (const auto *tabs = qobject_cast<const TabBarController *>(parent))
        return tabs->selectedViewController() == &child;
    if (const auto *pager = qobject_cast<const PageViewController *>(parent))
        return !pager->viewControllers().empty() && pager->viewControllers().front().get() == &child;
    return true;
}

// Any presented screen but an alert or sheet covers what lies below, whether or not the screen below stays drawn.
bool covers(const ViewController &presented) { return !qobject_cast<const AlertController *>(&presented); }

struct OnViewListener
{
    QPointer<QObject> context;
    std::function<void()> changed;
};

std::vector<OnViewListener> &onViewListeners()
{
    static std::vector<OnViewListener> listeners;
    return listeners;
}

bool g_onViewChangePosted = false;

// Each listener is looked up again before it runs: one that runs may delete the contexts of others.
void tellOnViewListeners()
{
    g_onViewChangePosted = false;
    std::erase_if(onViewListeners(), [](const OnViewListener &listener) { return listener.context.isNull(); });
    const std::vector<OnViewListener> listeners = onViewListeners();
    for (const OnViewListener &listener : listeners)
        if (!listener.context.isNull())
            listener.changed();
}

} // namespace

bool isInWindow(const ViewController &screen)
{
    const Window *window = Window::keyWindow();
    if (!window)
        return false;
    const ViewController *root = &screen;
    for (;;) {
        for (; root->parentViewController(); root = root->parentViewController())
            if (leftItsStack(*root))
                return false;
        const ViewController *presenting = root->presentingViewController();
        if (!presenting)
            break;
        root = presenting;
    }
    return root == window->rootViewController();
}

bool isOnView(ViewController &screen)
{
    if (!screen.isViewLoaded() || !screen.view()->isVisible() || !isInWindow(screen))
        return false;
    for (const ViewController *shown = &screen; shown->parentViewController(); shown = shown->parentViewController())
        if (!isShownByParent(*shown))
            return false;
    for (const ViewController *over = screen.presentedViewController(); over; over = over->presentedViewController())
        if (covers(*over))
            return false;
    return true;
}

void whenOnViewMayChange(QObject *context, std::function<void()> changed)
{
    if (context && changed)
        onViewListeners().push_back({context, std::move(changed)});
}

void onViewMayHaveChanged()
{
    if (g_onViewChangePosted || onViewListeners().empty())
        return;
    g_onViewChangePosted = true;
    QTimer::singleShot(0, &tellOnViewListeners);
}

} // namespace kit
