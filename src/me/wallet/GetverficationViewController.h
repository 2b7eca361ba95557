#pragma once
// Last step of adding a bank card: the code sent to the phone (none is sent, no count-down runs); confirming
// only hides the keyboard.
#include "me/wallet/DeviceScreenViewController.h"

#include <QPointer>

class CustomLabel;

namespace kit {
class Label;
class TextField;
} // namespace kit

class GetverficationViewController : public DeviceScreenViewController
{
    Q_OBJECT
public:
    GetverficationViewController();

    void corfirm();

    QPointer<CustomLabel> phoneNumberLabel;
    QPointer<kit::TextField> verificationCodeTextfield;
    QPointer<kit::Label> countDownLabel;
    QPointer<QPushButton> nextButton;

protected:
    void loadView() override;
    void viewDidLoad() override;
};
