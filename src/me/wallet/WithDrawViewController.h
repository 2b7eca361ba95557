#pragma once
// The withdrawal form: the card the money goes to, the amount and the balance, and the next button, which
// stays grey until the amount holds a character and then opens the "提现" pad. Nothing is sent.
#include "me/wallet/DeviceScreenViewController.h"

#include <QPointer>

class AccountRechargeSecretViewController;
class QPushButton;

namespace kit {
class Label;
class TextField;
} // namespace kit

class WithDrawViewController : public DeviceScreenViewController
{
    Q_OBJECT
public:
    WithDrawViewController();

    // Hides the keyboard and brings the pad to the front.
    void next();

    QPointer<kit::Label> balanceNumberLabel;
    QPointer<kit::TextField> moneyTextfield;
    QPointer<QPushButton> bankIconImageview;
    QPointer<kit::Label> cardInfoLabel;
    QPointer<QPushButton> nextButton;

    std::shared_ptr<AccountRechargeSecretViewController> accountRechargeSecretVC;

protected:
    void loadView() override;
    void viewDidLoad() override;
};
