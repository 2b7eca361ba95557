#pragma once
// The certification screen (我的认证); for now a titled screen until certification is built.
#include "common/BaseViewController.h"

class MyIdentificationViewController : public BaseViewController
{
    Q_OBJECT
public:
    MyIdentificationViewController();

protected:
    void viewDidLoad() override;
};
