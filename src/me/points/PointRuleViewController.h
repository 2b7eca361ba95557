#pragma once
// The rules of the points mall: static text.
#include "me/wallet/DeviceScreenViewController.h"

class PointRuleViewController : public DeviceScreenViewController
{
    Q_OBJECT
public:
    PointRuleViewController();

protected:
    void loadView() override;
};
