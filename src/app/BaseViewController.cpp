/*
 * True only when this screen is the bottom entry of a non-empty navigation stack.
 */
#include "app/BaseViewController.h"

#include "kit/NavigationController.h"

bool BaseViewController::isRootViewController() const
{
    const kit::NavigationController *navigation = navigationController();
    return navigation && !navigation->viewControllers().empty() && navigation->viewControllers().front().get() == this;
}
