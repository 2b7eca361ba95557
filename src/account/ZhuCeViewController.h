#pragma once
// Registration by phone number and a verification code texted to that phone. It does not log in:
// the user comes back to the screen that opened it and logs in there.
#include "common/BaseViewController.h"

#include <optional>

class FormTextField;
class QPushButton;
class ReplyEnvelope;
class VerificationCodeRequester;

namespace kit {
class NavigationBar;
}

class ZhuCeViewController : public BaseViewController
{
    Q_OBJECT
public:
    // Checks the phone number, starts the countdown and asks for a code.
    void getVerificationCode();
    // Sends the registration.
    void zhuceClicked();
    // Goes back to the opener.
    void LoginClicked();
    // One countdown tick (the countdown's timer runs it once a second).
    void changeGetVerificationBtnState();

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    QWidget *buildForm(QWidget *parent);
    void textFieldDidEndEditing();
    void registrationAnswered(const ReplyEnvelope &reply);

    FormTextField *phoneNumber = nullptr;
    FormTextField *yanzhengma = nullptr;
    FormTextField *mima = nullptr;
    FormTextField *yaoqingma = nullptr;
    QPushButton *getVerCodeBtn = nullptr;
    QPushButton *rigisterBtn = nullptr;
    QPushButton *goLoginBtn = nullptr;
    QWidget *contentView = nullptr;
    kit::NavigationBar *navBar = nullptr;

    std::optional<QString> account;
    std::optional<QString> captchaCode;
    // The code button's countdown and the id of the last code issued.
    VerificationCodeRequester *codeRequester = nullptr;
};
