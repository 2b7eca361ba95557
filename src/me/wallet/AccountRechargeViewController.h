#pragma once
// The top-up form: the payment way (changed through the sheet), the amount and the next button, which stays
// grey until the amount holds a character and then opens the "充值" pad. Nothing is sent or credited.
#include "me/wallet/DeviceScreenViewController.h"

#include <QPointer>

class AccountPayWayViewController;
class AccountRechargeSecretViewController;
class QLabel;
class QPushButton;

namespace kit {
class Label;
class TextField;
} // namespace kit

class AccountRechargeViewController : public DeviceScreenViewController
{
    Q_OBJECT
public:
    AccountRechargeViewController();

    // Hides the keyboard and slides up the payment-way sheet.
    void changePayWay();
    // Hides the keyboard and brings the pad to the front.
    void next();
    // Shows the way of `code` ("ZFB", "WX", "YL"); any other code changes nothing.
    void showPayWay(const QString &code);

    QPointer<QLabel> paywayIconImageview;
    QPointer<kit::Label> paywayTitle;
    QPointer<kit::Label> paywaySubTitle;
    QPointer<kit::TextField> payNumberTextfield;
    QPointer<QPushButton> nextButton;

    std::shared_ptr<AccountPayWayViewController> accountPayWayVC;
    std::shared_ptr<AccountRechargeSecretViewController> accountRechargeSecretVC;

protected:
    void loadView() override;
    void viewDidLoad() override;
};
