#pragma once
// The welcome overlay laid over the app while nobody is logged in: register, log in, or browse
// as a guest.
#include "kit/controllers/ViewController.h"

class QPushButton;

class SelectViewController : public kit::ViewController
{
    Q_OBJECT
public:
    // Opens registration.
    void Register();
    // Opens the login screen with no tab bar and no tab recorded.
    void Login();
    // Takes the overlay away for good: the user browses as a guest.
    void tourist();
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

protected:
    void loadView() override;

private:
    QPushButton *rigsterBtn = nullptr;
    QPushButton *loginBtn = nullptr;
};
