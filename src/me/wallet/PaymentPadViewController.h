#pragma once
// What the two payment pads share: a card holding the six-dot entry over the opener's whole view, and the
// check run at every text change of any field. Six characters are compared with the payment password: a
// match plays the loading card and the two timed steps (2.0 s and 3.0 s), a mismatch brings up the dialog.
// While a match plays or the dialog is up, further text changes only redraw the dots: one sequence per entry.
#include "common/BaseViewController.h"

#include <QPointer>

class LoadView;
class PopInCard;
class SecretDotsView;
class WrongSecretView;

namespace kit {
class TextField;
} // namespace kit

class PaymentPadViewController : public BaseViewController
{
    Q_OBJECT
public:
    static constexpr int kLoadedStepMs = 2000;
    static constexpr int kFinishStepMs = 3000;

    // Makes the field first responder (a tap on the dot row).
    void beginInputSecret();
    // The check: redraws the dots and compares a six-character entry.
    void changePlacehoderLabelState();
    // Shows dots 0 to count-1 and hides the others.
    void setSecretImageviewState(int count);

    // The loading card while a match plays.
    LoadView *currentLoadView() const;
    bool isPlayingMatch() const { return m_playingMatch; }
    PopInCard *card() const { return m_card; }

    QPointer<kit::TextField> secretTextfield;
    QPointer<SecretDotsView> secretDots;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Puts the card and its dot row into the pad's view; subclasses call it from loadView.
    void setCard(PopInCard *card, SecretDotsView *dots);
    // The card's frame at scale 1 in a pad view of `size`.
    virtual QRect cardFrame(const QSize &size) const;

    // Adds the mismatch dialog where the pad shows it.
    virtual void placeMismatchDialog(WrongSecretView *dialog) = 0;
    // The pad's own part of the 2.0-s step, after the loading card turned into its tick.
    virtual void matchLoaded() {}
    // The pad's own part of the 3.0-s step, after the loading card went and the card came back.
    virtual void matchFinished() = 0;

    // Lays `view` over the whole card and shows it.
    void layOverCard(QWidget *view);
    // Empties the field and redraws the dots.
    void emptyEntry();
    void hideKeyboard();
    // Sends the pad's view behind its opener's content.
    void sendToBack();
    void removeLoadView();
    // The frame of the loading card and of a centred dialog: 900 x 460 of the design (5/24 of the height).
    QRect centredCardFrame();

private:
    void matched();
    void mismatched();
    void scheduleMatchSteps();

    PopInCard *m_card = nullptr;
    QPointer<LoadView> m_loadView;
    QPointer<WrongSecretView> m_dialog;
    bool m_playingMatch = false;
};
