#pragma once
// The root screen of a tab, titled with the tab's name.
#include "common/BaseViewController.h"

class TabRootViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit TabRootViewController(const QString &title);
};
