#pragma once
// The "获取验证码" button of registration and password reset: checks the phone number, asks the
// service to text a code, counts down on the button and keeps the id of the issued code.
#include "account/CodeCountdown.h"
#include "api/ServicePost.h"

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
    // The service action that texts a code to a phone number.
    using CodeAction = QVariantMap (*)(const QString &mobile, api::Answered answered, api::Failed failed);

    // `screen` owns the requester and shows refusals; `phoneRefused` tells the user the phone
    // number breaks the rule.
    VerificationCodeRequester(kit::ViewController *screen, QPushButton *button, CodeAction action,
                              std::function<void()> phoneRefused);

    // A tap on the button. The phone field ends editing, then `capturedPhone` gives the phone text
    // as the screen captured it (unset: nothing happens). While a countdown runs a tap does nothing.
    void request(FormTextField *phoneField, const std::function<std::optional<QString>()> &capturedPhone);

    // The id of the last code the service issued.
    const std::optional<QString> &verificationCodeId() const { return m_verificationCodeId; }
    CodeCountdown &countdown() { return m_countdown; }

private:
    void answered(const ReplyEnvelope &reply);

    kit::ViewController *m_screen;
    CodeAction m_action;
    std::function<void()> m_phoneRefused;
    CodeCountdown m_countdown;
    std::optional<QString> m_verificationCodeId;
};
