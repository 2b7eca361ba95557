#pragma once
// The payment pad of the points top-up. Its card pops in (from scale 1.21 and opacity 0, a 0.7-s spring) when
// shown and fades out when hidden; its payment-way sheet lies on the card. The dialog and the loading card
// stand alone in the middle of the pad while the card is hidden; after a match it rests again at 3.0 s.
#include "me/wallet/PaymentPadViewController.h"

namespace kit {
class Label;
} // namespace kit

class PayViewController : public PaymentPadViewController
{
    Q_OBJECT
public:
    static constexpr qreal kRestingScale = 1.21;
    static constexpr int kShowMs = 700;

    // Brings the pad to the front and pops the card in with the keyboard up.
    void show();
    // Hides the keyboard and fades the card out; then the pad empties its entry and goes to the back.
    void hide();
    void close();
    // Empties the entry, hides the keyboard and lays the payment-way sheet over the card.
    void paymentWayClicked();

    QPointer<PopInCard> contentView;
    QPointer<kit::Label> priceLabel;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void placeMismatchDialog(WrongSecretView *dialog) override;
    void matchFinished() override;

private:
    void setCardState(qreal scale, qreal opacity);
};
