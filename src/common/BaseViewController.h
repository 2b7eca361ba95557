#pragma once
// The base of most screens: swipe-back from the left edge, except on the root of a stack; light status bar
// text over the app's blue bars.
#include "kit/controllers/ViewController.h"

class BaseViewController : public kit::ViewController
{
    Q_OBJECT
public:
    // True when this screen is the first of its navigation stack.
    bool isRootViewController() const;
    bool allowsInteractivePop() const override { return !isRootViewController(); }
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }
};
