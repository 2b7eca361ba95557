#pragma once
// The "获取验证码" button of registration and password reset: checks the phone number, asks the
// service to text a code, counts down on the button and keeps the id of the issued code.
#include "account/CodeCountdown.h"

#include <QObject>

#include <functional>
#include <optional>

class FormTextField;

namespace kit {
class ViewController;
}

class VerificationCodeRequester : public QObject
{
    Q_OBJECT
public:
    // `screen` owns the requester and shows refusals; `action` is the service's "module/action";
    // `phoneRefused` tells the user the phone number breaks the rule.
    VerificationCodeRequester(kit::ViewController *screen, QPushButton *button, const QString &action,
                              std::function<void()> phoneRefused);

    // A tap on the button. The phone field ends editing, then `capturedPhone` gives the phone text
    // as the screen captured it (unset: nothing happens). While a countdown runs a tap does nothing.
    void request(FormTextField *phoneField, const std::function<std::optional<QString>()> &capturedPhone);

    // The id of the last code the service issued.
    const std::optional<QString> &verificationCodeId() const { return m_verificationCodeId; }
    CodeCountdown &countdown() { return m_countdown; }

private:
    void answered(const QByteArray &data);

    kit::ViewController *m_screen;
    QString m_action;
    std::function<void()> m_phoneRefused;
    CodeCountdown m_countdown;
    std::optional<QString> m_verificationCodeId;
};
