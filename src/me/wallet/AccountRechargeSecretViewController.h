#pragma once
// The payment pad of the wallet: "充值" in the top-up form, "提现" in the withdrawal form and "修改" in the
// wallet for a change of the payment password (any other type plays as "充值"). Its dialog and the withdrawal
// success card lie on the card; after a match the tick stays until the pad closes at 3.0 s, "提现" shows its
// success card at 2.0 s and "修改" goes back and pushes the set-password screen at 2.0 s.
#include "me/wallet/PaymentPadViewController.h"

class AccountRechargeSecretViewController : public PaymentPadViewController
{
    Q_OBJECT
public:
    QString typeString() const { return m_typeString; }
    void setTypeString(const QString &typeString) { m_typeString = typeString; }

    // Takes the dialog and the success card off the card, empties the entry, hides the keyboard and sends the
    // pad behind its opener's content.
    void close();

    QPointer<PopInCard> contentview;

protected:
    void loadView() override;
    void placeMismatchDialog(WrongSecretView *dialog) override;
    void matchLoaded() override;
    void matchFinished() override;

private:
    void showWithdrawSuccess();
    void pushSetSecret();

    QString m_typeString;
};
