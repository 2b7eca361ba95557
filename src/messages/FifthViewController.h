#pragma once
// The message tab's root screen; for now a titled screen under the tab bar.
#include "common/TabRootViewController.h"

class FifthViewController : public TabRootViewController
{
    Q_OBJECT
public:
    FifthViewController() : TabRootViewController(QStringLiteral("消息")) {}
};
