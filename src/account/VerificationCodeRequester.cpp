#include "account/VerificationCodeRequester.h"

#include "account/FormTextField.h"
#include "account/MobileNumber.h"
#include "common/PlainAlert.h"
#include "kit/controllers/ViewController.h"
#include "kit/core/Log.h"
#include "kit/views/Keyboard.h"
#include "kit/views/Screen.h"

VerificationCodeRequester::VerificationCodeRequester(kit::ViewController *screen, QPushButton *button,
                                                     CodeAction action, std::function<void()> phoneRefused)
    : QObject(screen),
      m_screen(screen),
      m_action(action),
      m_phoneRefused(std::move(phoneRefused)),
      m_countdown(button, kit::Screen::w(9))
{}

void VerificationCodeRequester::request(FormTextField *phoneField,
                                        const std::function<std::optional<QString>()> &capturedPhone)
{
    // A running countdown means a code is on its way: a further tap asks for nothing.
    if (m_countdown.isRunning())
        return;
    kit::Keyboard::endEditing(phoneField);
    const std::optional<QString> mobile = capturedPhone();
    if (!mobile)
        return;
    if (!isMobileNumber(*mobile)) {
        m_phoneRefused();
        return;
    }
    m_countdown.start();
    // The reply keeps the screen, and with it this requester, alive until it has run.
    std::shared_ptr<kit::ViewController> screen = m_screen->sharedSelf();
    m_action(
        *mobile, [screen, this](const ReplyEnvelope &reply) { answered(reply); },
        [screen](const RequestError &error) { qCInfo(lcApp).noquote() << error.description; });
}

void VerificationCodeRequester::answered(const ReplyEnvelope &reply)
{
    if (!reply.isSuccess()) {
        presentPlainAlert(m_screen, reply.resultText());
        return;
    }
    const QVariant id = reply.resultMap().value(QStringLiteral("id"));
    m_verificationCodeId = id.isValid() && !id.isNull() ? std::optional<QString>(id.toString()) : std::nullopt;
}
