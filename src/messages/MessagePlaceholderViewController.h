#pragma once
// A screen of the message centre that is not built yet: its title and a back button, the tab bar hidden.
#include "common/BaseViewController.h"

class MessagePlaceholderViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit MessagePlaceholderViewController(const QString &title);

protected:
    void viewWillAppear(bool animated) override;
};
