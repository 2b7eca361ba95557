#pragma once
// What the set and repeat screens of the payment password share: a hint over the six-dot entry, focused
// when the screen appears, and a check run at every text change of any field of the app.
#include "me/wallet/DeviceScreenViewController.h"

#include <QPointer>

class SecretDotsView;

namespace kit {
class TextField;
} // namespace kit

class SecretEntryViewController : public DeviceScreenViewController
{
    Q_OBJECT
public:
    SecretEntryViewController(const QString &title, const QString &hint);

    // Makes the field first responder (a tap on the dot row).
    void beginInputSecret();
    // Shows dots 0 to count-1 and hides the others.
    void setSecretImageviewState(int count);

    QPointer<kit::TextField> secretTextfield;
    QPointer<SecretDotsView> secretDots;
    QPointer<QPushButton> nextButton;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    // Empties the field and redraws the dots.
    void emptyEntry();
    // The screen's check, after the dots were redrawn for `count` characters.
    virtual void secretChanged(int count) = 0;

private:
    QString m_hint;
};
