#pragma once
// The home tab's navigation stack. It adds nothing to the platform's: its class alone tells the login
// gate that the tab is always open.
#include "kit/controllers/NavigationController.h"

class FirstNavigationController : public kit::NavigationController
{
    Q_OBJECT
public:
    using kit::NavigationController::NavigationController;
};
