#pragma once
// The publish tab's root screen: the vehicle-offer form in its tab mode, as large as the screen.
#include "common/BaseViewController.h"

class PublishCarViewController;

class ForthViewController : public BaseViewController
{
    Q_OBJECT
public:
    ForthViewController();

    const std::shared_ptr<PublishCarViewController> &form() const { return m_form; }

protected:
    void viewDidLoad() override;

private:
    std::shared_ptr<PublishCarViewController> m_form;
};
