/*
 * Specializes the payment pad for the wallet. loadView lays the pad card over a 0.4 dimming
 * backdrop, and the overrides decide what follows a mismatch and a match according to the type
 * string. A mismatch dialog is laid over the card with the keyboard hidden. After a match, "提现"
 * lays a success card over the card and "修改" empties the pad, sends it back and pushes the
 * set-password screen. The finish after a match calls close(), the shared tear-down that also
 * removes these overlays.
 */
#include "me/wallet/AccountRechargeSecretViewController.h"

#include "common/WrongSecretView.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/Storyboard.h"
#include "kit/views/DimmingView.h"
#include "me/wallet/PadCardLayout.h"
#include "me/wallet/PopInCard.h"
#include "me/wallet/SecretDotsView.h"
#include "me/wallet/SetSecretViewController.h"
#include "me/wallet/WalletStyle.h"
#include "me/wallet/WithDrawSuccessView.h"

#include <QPushButton>

void AccountRechargeSecretViewController::loadView()
{
    auto *backdrop = new kit::DimmingView(0.4);
    contentview = new PopInCard(backdrop);
    contentview->setObjectName(QStringLiteral("contentview"));
    auto *dots = new SecretDotsView(contentview);
    // layOutPadCard returns the close mark it creates so it can be connected here.
    QPushButton *closeMark = layOutPadCard(contentview, {dots});
    connect(closeMark, &QPushButton::clicked, this, &AccountRechargeSecretViewController::close);
    setCard(contentview, dots);
    setView(backdrop);
}

void AccountRechargeSecretViewController::close()
{
    // Both overlay kinds are looked for among the card's direct children only, and they are
    // removed before the entry is emptied.
    for (QWidget *dialog : contentview->findChildren<WrongSecretView *>(Qt::FindDirectChildrenOnly))
        wallet::removeFromSuperview(dialog);
    for (QWidget *success : contentview->findChildren<WithDrawSuccessView *>(Qt::FindDirectChildrenOnly))
        wallet::removeFromSuperview(success);
    emptyEntry();
    hideKeyboard();
    sendToBack();
}

void AccountRechargeSecretViewController::placeMismatchDialog(WrongSecretView *dialog)
{
    layOverCard(dialog);
    hideKeyboard();
}

void AccountRechargeSecretViewController::matchLoaded()
{
    // Any other type, "充值" included, does nothing here on a match.
    if (m_typeString == QStringLiteral("提现"))
        showWithdrawSuccess();
    else if (m_typeString == QStringLiteral("修改"))
        pushSetSecret();
}

void AccountRechargeSecretViewController::showWithdrawSuccess()
{
    // The card is shown again and the loading view removed before the success card is laid over
    // it.
    contentview->show();
    removeLoadView();
    auto *success = kit::Nib::loadAs<WithDrawSuccessView>(QStringLiteral("WithDrawSuccessView"));
    // If the nib does not load, nothing is laid over the card and the keyboard is left as it is.
    if (!success)
        return;
    layOverCard(success);
    hideKeyboard();
    // Weak capture, so the success card's close button does nothing once the pad controller is
    // gone.
    const std::weak_ptr<AccountRechargeSecretViewController> weakSelf = sharedAs<AccountRechargeSecretViewController>();
    success->closeBlock = [weakSelf] {
        if (const auto self = weakSelf.lock()) {
            self->emptyEntry();
            self->sendToBack();
        }
    };
}

// Only while the opener is still on a stack: a pad whose opener was closed pushes nothing.
void AccountRechargeSecretViewController::pushSetSecret()
{
    emptyEntry();
    hideKeyboard();
    sendToBack();
    if (kit::NavigationController *navigation = navigationController())
        navigation->pushViewController(std::make_shared<SetSecretViewController>(), true);
}

void AccountRechargeSecretViewController::matchFinished() { close(); }
