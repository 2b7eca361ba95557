/*
 * Builds the forgotten-password form on the blue account background and sends the reset. The form
 * holds the phone, the code and the new password twice. Each field's text reaches its optional
 * slot only when that field ends editing, so confirm works from captured texts. A
 * VerificationCodeRequester owns the code button's countdown and keeps the id of the issued code,
 * which the reset must send. The reply arrives through whileOpen: success closes the screen, and
 * failure shows the service's message. Leaving the screen stops the countdown.
 */
#include "account/ForgetLoginSecretViewController.h"

#include "account/AccountStyle.h"
#include "account/FormTextField.h"
#include "account/VerificationCodeRequester.h"
#include "api/AppLoginService.h"
#include "common/Feedback.h"
#include "common/PlainAlert.h"
#include "common/WhileOpen.h"
#include "kit/controllers/NavigationBar.h"
#include "kit/core/Log.h"
#include "kit/views/Keyboard.h"
#include "kit/views/Screen.h"
#include "net/QPMReuqestClient.h"
#include "net/ReplyEnvelope.h"

#include <QPushButton>
#include <QVBoxLayout>

using account::ButtonLook;
using kit::Screen;

void ForgetLoginSecretViewController::loadView()
{
    QWidget *view = makeFilledView(account::appBlue());
    navigationItem()->setTitle(QStringLiteral("找回密码"));
    navigationItem()->setLeftBarButtonItem({QStringLiteral("返回"), QString(), [this] { back(); }, nullptr});
    kit::NavigationBar *navBar = account::makeTransparentBar(this, view);
    auto *column = new QVBoxLayout(view);
    const int side = qRound(Screen::w(120));
    // The top margin starts the form below the bar's kHeight plus a gap, because the bar lies over
    // the view instead of sitting in the column.
    column->setContentsMargins(side, kit::NavigationBar::kHeight + qRound(Screen::h(120)), side, qRound(Screen::h(80)));
    column->addWidget(buildForm(view));
    column->addStretch(1);
    setView(view);
    // The bar is not in the layout, so its frame is set by hand once the view is installed. It is
    // raised so that it stays above the laid-out widgets.
    navBar->setGeometry(0, 0, Screen::width(), kit::NavigationBar::kHeight);
    navBar->raise();
}

QWidget *ForgetLoginSecretViewController::buildForm(QWidget *parent)
{
    auto *form = new QWidget(parent);
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(qRound(Screen::h(50)));
    phoneNumber
        = new FormTextField(QStringLiteral("phoneNumber"), QStringLiteral("请输入手机号"), FormTextField::Kind::Phone);
    verificodeTextfield = new FormTextField(QStringLiteral("verificodeTextfield"), QStringLiteral("请输入验证码"),
                                            FormTextField::Kind::Digits);
    secret = new FormTextField(QStringLiteral("secret"), QStringLiteral("请输入新密码"), FormTextField::Kind::Password);
    repetitionSecret = new FormTextField(QStringLiteral("repetitionSecret"), QStringLiteral("请再次输入新密码"),
                                         FormTextField::Kind::Password);

    getVeriCodeBtn = new QPushButton(form);
    getVeriCodeBtn->setObjectName(QStringLiteral("getVeriCodeBtn"));
    getVeriCodeBtn->setFocusPolicy(Qt::NoFocus);
    getVeriCodeBtn->setFont(Screen::font(15));
    getVeriCodeBtn->setFixedSize(qRound(Screen::w(300)), qRound(Screen::h(90)));
    // The requester gets the button and the get_code2 call. The lambda is what the requester runs
    // when it refuses the phone number, showing an alert that asks for a correct number.
    codeRequester = new VerificationCodeRequester(this, getVeriCodeBtn, api::app_login::get_code2, [this] {
        presentPlainAlert(this, QStringLiteral("请输入正确的手机号"));
    });

    // Only the phone row carries the code button beside its field.
    column->addWidget(account::makeFieldRow(phoneNumber, getVeriCodeBtn, account::Surface::Blue, form));
    column->addWidget(account::makeFieldRow(verificodeTextfield, nullptr, account::Surface::Blue, form));
    column->addWidget(account::makeFieldRow(secret, nullptr, account::Surface::Blue, form));
    column->addWidget(account::makeFieldRow(repetitionSecret, nullptr, account::Surface::Blue, form));

    confirmButton = account::makeButton(QStringLiteral("confirmButton"), QStringLiteral("确定"), ButtonLook::Filled,
                                        Screen::w(15), form);
    confirmButton->setFont(Screen::font(15));
    confirmButton->setFixedHeight(qRound(Screen::h(130)));
    column->addWidget(confirmButton);

    connect(getVeriCodeBtn, &QPushButton::clicked, this, [this] { getVerificode(); });
    connect(confirmButton, &QPushButton::clicked, this, [this] { confirm(); });
    // Each field is paired with the optional it fills, so one loop wires all four didEndEditing
    // signals. The slot pointers point into this screen, and the connections use this screen as
    // their context.
    const std::pair<FormTextField *, std::optional<QString> *> slots[] = {{phoneNumber, &phoneNumberStr},
                                                                          {verificodeTextfield, &verificodeStr},
                                                                          {secret, &passwordStr},
                                                                          {repetitionSecret, &repetitionPasswordStr}};
    for (const auto &[field, slot] : slots)
        connect(field, &FormTextField::didEndEditing, this, [this, field, slot] { capture(field, *slot); });
    return form;
}

void ForgetLoginSecretViewController::viewDidLoad() { kit::Keyboard::endEditingOnBackgroundTouch(view()); }

void ForgetLoginSecretViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    // Stopping here keeps the timer from ticking behind a hidden screen. It also returns the
    // button to idle.
    codeRequester->countdown().stop();
}

void ForgetLoginSecretViewController::capture(FormTextField *field, std::optional<QString> &slot)
{
    // An emptied field stores an empty string, not an unset value, so confirm's presence checks
    // pass for it.
    slot = field->text();
}

// Forwards one tick to the requester's countdown, whose own timer normally runs it.
void ForgetLoginSecretViewController::changeGetVerificationBtnState()
{
    codeRequester->countdown().changeGetVerificationBtnState();
}

void ForgetLoginSecretViewController::getVerificode()
{
    // The number is handed over as a callable that returns the captured slot, so its value is read
    // at the time of the call.
    codeRequester->request(phoneNumber, [this] { return phoneNumberStr; });
}

void ForgetLoginSecretViewController::confirm()
{
    // Editing is ended first so that the field still in focus hands its text to its slot before
    // the checks read the slots.
    kit::Keyboard::endEditing(view());
    if (!passwordStr || !repetitionPasswordStr) {
        presentPlainAlert(this, QStringLiteral("请输入密码"));
        return;
    }
    // Checks run in a fixed order: passwords present, passwords equal, phone and code present,
    // then a code id. For example, two matching passwords with no code requested end at "请先获取验证码".
    if (*passwordStr != *repetitionPasswordStr) {
        presentPlainAlert(this, QStringLiteral("两次密码不一致！"));
        return;
    }
    if (!phoneNumberStr || !verificodeStr) {
        presentPlainAlert(this, QStringLiteral("请输入手机号和验证码"));
        return;
    }
    const std::optional<QString> &verificationCodeId = codeRequester->verificationCodeId();
    if (!verificationCodeId) {
        presentPlainAlert(this, QStringLiteral("请先获取验证码"));
        return;
    }
    // Only a still-open screen hears the reply. The error callback does nothing, so a failed
    // request shows no message. The returned map of what was sent is only logged, in redacted
    // form.
    const QVariantMap sent
        = api::app_login::forget_password(*phoneNumberStr, *verificodeStr, *verificationCodeId, *passwordStr,
                                          whileOpen(sharedAs<ForgetLoginSecretViewController>(),
                                                    [](ForgetLoginSecretViewController &screen,
                                                       const ReplyEnvelope &reply) { screen.resetAnswered(reply); }),
                                          [](const RequestError &) {});
    qCInfo(lcApp).noquote() << kit::redactedJson(sent);
}

void ForgetLoginSecretViewController::resetAnswered(const ReplyEnvelope &reply)
{
    // A failure without message text shows an empty string.
    if (reply.isSuccess())
        back();
    else
        feedback::showCentred(reply.messageText().value_or(QString()));
}

void ForgetLoginSecretViewController::back() { dismissViewControllerAnimated(true); }
