#pragma once
// The points top-up: one of three packages (10, 50 or 100 points at 9.5, 49.5 or 99.5 yuan) or another amount,
// and recharge, which pops in the payment pad. Nothing is sent, stored or credited.
#include "kit/views/TextField.h"
#include "me/wallet/DeviceScreenViewController.h"

#include <QPointer>

class PayViewController;

namespace kit {
class Label;
} // namespace kit

class PointRechargeViewController : public DeviceScreenViewController, public kit::TextFieldDelegate
{
    Q_OBJECT
public:
    PointRechargeViewController();

    void tenPointBtnClicked();
    void fiftyPointBtnClicked();
    void hundredPointBtnClicked();
    // Pops in the payment pad.
    void recharge();

    // Only the other-amount field: begin clears it and every package, end puts "其他金额" back into it when empty.
    void textFieldDidBeginEditing(kit::TextField *textField) override;
    void textFieldDidEndEditing(kit::TextField *textField) override;

    QPointer<kit::TextField> phoneNumberTextField;
    QPointer<kit::Label> nameLabel;
    QPointer<kit::Label> pointNumberLabel;
    QPointer<kit::Label> discountLabel;
    QPointer<QPushButton> tenpointBtn;
    QPointer<QPushButton> fiftypointBtn;
    QPointer<QPushButton> hundredpointBtn;
    QPointer<kit::TextField> otherNumberTextfield;
    QPointer<kit::Label> priceLabel;
    QPointer<QPushButton> rechargeBtn;

    std::shared_ptr<PayViewController> pvc;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QList<QPushButton *> presetButtons() const;
    // Selects `chosen` (untouchable) and deselects the others (touchable); none when `chosen` is null.
    void selectPreset(QPushButton *chosen);
    void presetClicked(QPushButton *chosen);
    void styleStep();
};
