#pragma once
// Reset of a forgotten login password with a verification code texted to the phone.
#include "common/BaseViewController.h"

#include <optional>

class FormTextField;
class QPushButton;
class ReplyEnvelope;
class VerificationCodeRequester;

class ForgetLoginSecretViewController : public BaseViewController
{
    Q_OBJECT
public:
    // Checks the phone number, starts the countdown and asks for a code.
    void getVerificode();
    // Checks the two new passwords and sends the reset.
    void confirm();
    // Closes the screen.
    void back();
    // One countdown tick (the countdown's timer runs it once a second).
    void changeGetVerificationBtnState();

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    QWidget *buildForm(QWidget *parent);
    // Copies the text of the field that ended editing into its own slot.
    void capture(FormTextField *field, std::optional<QString> &slot);
    void resetAnswered(const ReplyEnvelope &reply);

    FormTextField *phoneNumber = nullptr;
    FormTextField *verificodeTextfield = nullptr;
    FormTextField *secret = nullptr;
    FormTextField *repetitionSecret = nullptr;
    QPushButton *getVeriCodeBtn = nullptr;
    QPushButton *confirmButton = nullptr;

    std::optional<QString> phoneNumberStr;
    std::optional<QString> verificodeStr;
    std::optional<QString> passwordStr;
    std::optional<QString> repetitionPasswordStr;
    // The code button's countdown and the id of the last code issued.
    VerificationCodeRequester *codeRequester = nullptr;
};
