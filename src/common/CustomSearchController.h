#pragma once
// The app's search controller: light status bar text, like the app's other screens.
#include "kit/controllers/SearchController.h"

class CustomSearchController : public kit::SearchController
{
    Q_OBJECT
public:
    using kit::SearchController::SearchController;

    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }
};
