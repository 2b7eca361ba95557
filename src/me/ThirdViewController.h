#pragma once
// The personal tab's root screen; for now a titled screen under the tab bar.
#include "common/TabRootViewController.h"

class ThirdViewController : public TabRootViewController
{
    Q_OBJECT
public:
    ThirdViewController() : TabRootViewController(QStringLiteral("我的")) {}
};
