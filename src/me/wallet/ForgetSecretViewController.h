#pragma once
// The reset of a forgotten payment password: a verification code and a certificate number (neither checked,
// no code requested), then the set-password screen.
#include "me/wallet/DeviceScreenViewController.h"

#include <QPointer>

class CustomLabel;

namespace kit {
class Label;
class TextField;
} // namespace kit

class ForgetSecretViewController : public DeviceScreenViewController
{
    Q_OBJECT
public:
    ForgetSecretViewController();

    // Hides the keyboard and pushes the set-password screen.
    void corfirm();

    QPointer<CustomLabel> phoneNumberLabel;
    QPointer<kit::TextField> verificationCodeTextfield;
    QPointer<kit::Label> countDownLabel;
    QPointer<kit::TextField> certificateNumberTextfield;
    QPointer<QPushButton> nextButton;

protected:
    void loadView() override;
    void viewDidLoad() override;
};
