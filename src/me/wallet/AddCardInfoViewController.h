#pragma once
// Second step of adding a bank card: the holder's certificate number and phone; confirming opens the code
// step. Nothing is checked or stored.
#include "me/wallet/DeviceScreenViewController.h"

#include <QPointer>

namespace kit {
class Label;
class TextField;
} // namespace kit

class AddCardInfoViewController : public DeviceScreenViewController
{
    Q_OBJECT
public:
    AddCardInfoViewController();

    // Pushes the code step.
    void cornfirm();

    QPointer<kit::Label> cardInfoLabel;
    QPointer<kit::TextField> certificateNumberTextField;
    QPointer<kit::TextField> phoneNumberTextField;
    QPointer<QPushButton> seviceProtocolBtn;
    QPointer<QPushButton> nextButton;

protected:
    void loadView() override;
    void viewDidLoad() override;
};
