#pragma once
// The root screen of a tab: brings the tab bar back each time it is about to appear, since the
// screens pushed above it hide the bar and nothing else restores it.
#include "app/BaseViewController.h"

class TabRootViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit TabRootViewController(const QString &title);

protected:
    void viewWillAppear(bool animated) override;
};
