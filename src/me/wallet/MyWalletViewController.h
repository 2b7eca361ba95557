#pragma once
// The wallet: a fixed balance of "¥" and "0.00", top-up and withdrawal, the bank cards, the transactions, and
// the change ("修改" pad) and reset of the payment password. It keeps no data and sends nothing.
#include "me/wallet/DeviceScreenViewController.h"

#include <QPointer>

class AccountRechargeSecretViewController;
class QLabel;
class QPushButton;

namespace kit {
class Label;
class StyledText;
} // namespace kit

class MyWalletViewController : public DeviceScreenViewController
{
    Q_OBJECT
public:
    MyWalletViewController();

    // The balance as styled text: "¥" in the title font, the amount in the content font.
    static kit::StyledText balanceText();

    void recharge();
    void withdraw();
    void mybankcard();
    void detail();
    // Brings the "修改" pad to the front.
    void changeSecret();
    void forgetSecret();

    QPointer<QLabel> balanceLabel;
    QPointer<kit::Label> bankCardNumberLabel;
    QPointer<QPushButton> changePaySecretView;
    QPointer<QPushButton> forgetPaySecretView;

    std::shared_ptr<AccountRechargeSecretViewController> accountRechargeSecretVC;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    QWidget *buildBalanceCard(QWidget *parent);
};
