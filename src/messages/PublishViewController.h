#pragma once
// The pager of pushed cargo offers, pushed on the message tab; for now a titled screen that hides the
// tab bar while it is shown. Its back button pops it.
#include "common/BaseViewController.h"

class PublishViewController : public BaseViewController
{
    Q_OBJECT
public:
    PublishViewController();

protected:
    void viewDidLoad() override;
};
