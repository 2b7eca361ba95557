/*
 * Drives a code button. A tap ends editing on the phone field, reads the phone the screen
 * captured, checks it with isMobileNumber, starts the countdown and only then calls the service
 * action. The reply comes back through answered, which either alerts with the service's message or
 * stores the id of the issued code. The running countdown is what turns repeat taps away.
 */
#include "account/VerificationCodeRequester.h"

#include "account/FormTextField.h"
#include "account/MobileNumber.h"
#include "common/PlainAlert.h"
#include "common/WhileOpen.h"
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
    // Editing ends before capturedPhone runs, so a screen that captures text on end of editing has
    // the current phone text.
    kit::Keyboard::endEditing(phoneField);
    const std::optional<QString> mobile = capturedPhone();
    if (!mobile)
        return;
    if (!isMobileNumber(*mobile)) {
        m_phoneRefused();
        return;
    }
    // The countdown starts before the request goes out, so a request that fails still leaves it
    // running until it stops.
    m_countdown.start();
    // The screen owns this requester: its answer is heard while the screen lives and is open.
    m_action(*mobile,
             whileOpen(m_screen->sharedSelf(),
                       [this](kit::ViewController &, const ReplyEnvelope &reply) { answered(reply); }),
             [](const RequestError &error) { qCInfo(lcApp).noquote() << error.description; });
}

void VerificationCodeRequester::answered(const ReplyEnvelope &reply)
{
    if (!reply.isSuccess()) {
        presentPlainAlert(m_screen, reply.messageText().value_or(QString()));
        return;
    }
    const QVariant id = reply.resultMap().value(QStringLiteral("id"));
    // A missing or null id clears the stored id rather than keeping the id of an earlier code.
    m_verificationCodeId = id.isValid() && !id.isNull() ? std::optional<QString>(id.toString()) : std::nullopt;
}
