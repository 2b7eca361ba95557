#pragma once
// The waybill tab's root screen; for now a titled screen under the tab bar.
#include "common/TabRootViewController.h"

class SecondViewController : public TabRootViewController
{
    Q_OBJECT
public:
    SecondViewController() : TabRootViewController(QStringLiteral("运单")) {}
};
