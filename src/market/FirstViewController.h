#pragma once
// The home tab's root screen; for now a titled screen under the tab bar.
#include "common/TabRootViewController.h"

class FirstViewController : public TabRootViewController
{
    Q_OBJECT
public:
    FirstViewController() : TabRootViewController(QStringLiteral("首页")) {}
};
