#pragma once
// First step of adding a bank card: the holder's name and the card number; next opens the second step.
// Nothing is checked or stored.
#include "me/wallet/DeviceScreenViewController.h"

#include <QPointer>

namespace kit {
class TextField;
} // namespace kit

class AddCardViewController : public DeviceScreenViewController
{
    Q_OBJECT
public:
    AddCardViewController();

    // Hides the keyboard of both fields and pushes the second step.
    void next();

    QPointer<kit::TextField> cardNametextfield;
    QPointer<kit::TextField> cardNumberTextfield;
    QPointer<QPushButton> checkOtherBank;
    QPointer<QPushButton> nextButton;

protected:
    void loadView() override;
    void viewDidLoad() override;
};
