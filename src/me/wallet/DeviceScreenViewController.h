#pragma once
// The base of the device-only wallet, bank-card, payment-password and points screens: titled in the stack's
// bar with a back button, the tab bar kept hidden while they are pushed, and a touch on the background
// ending any editing on the screen.
#include "common/BaseViewController.h"

class QLineEdit;
class QPushButton;

class DeviceScreenViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit DeviceScreenViewController(const QString &title);

    // Hides the keyboard and pops the screen, animated.
    virtual void back();

protected:
    void viewDidLoad() override;
    // Pushes `screen` on this screen's stack, animated.
    void pushScreen(const std::shared_ptr<kit::ViewController> &screen);
    // A page of the screens' grey.
    static QWidget *makePage();
    // The forms' rule on `button`, run now and at every text change of any field of the app: blue and touchable
    // while every `required` field holds a character, grey and untouchable otherwise.
    void followRequiredFields(QPushButton *button, const QList<const QLineEdit *> &required);
};
