#pragma once
// The publish tab's root screen; for now a titled screen under the tab bar.
#include "common/TabRootViewController.h"

class ForthViewController : public TabRootViewController
{
    Q_OBJECT
public:
    ForthViewController() : TabRootViewController(QStringLiteral("发布")) {}
};
