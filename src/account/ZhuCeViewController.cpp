/*
 * Builds the registration screen in code and keeps the phone and code texts captured when a field
 * ends editing. The phone field, the code field with its button, and a password and an invitation
 * field sit in one column under a transparent navigation bar. The code button belongs to a
 * VerificationCodeRequester, which holds the countdown and the id of the issued code. The register
 * button sends the captured phone, the captured code and that id, and a successful answer closes
 * the screen before the service's message is shown. Leaving the screen stops the countdown.
 */
#include "account/ZhuCeViewController.h"

#include "account/AccountStyle.h"
#include "account/FormTextField.h"
#include "account/VerificationCodeRequester.h"
#include "api/AppLoginService.h"
#include "common/PlainAlert.h"
#include "common/QPMAlertController.h"
#include "common/WhileOpen.h"
#include "kit/controllers/AlertController.h"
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

void ZhuCeViewController::loadView()
{
    QWidget *view = makeFilledView(account::appBlue());
    navigationItem()->setTitle(QStringLiteral("注册"));
    navBar = account::makeTransparentBar(this, view);
    auto *column = new QVBoxLayout(view);
    const int side = qRound(Screen::w(120));
    // The top margin adds the bar height because the bar lies over the view and is not part of the
    // column.
    column->setContentsMargins(side, kit::NavigationBar::kHeight + qRound(Screen::h(120)), side, qRound(Screen::h(80)));
    contentView = buildForm(view);
    column->addWidget(contentView);
    column->addStretch(1);
    setView(view);
    // The bar is placed by hand across the top. It is raised because the column's widgets, created
    // after it, would otherwise stack above it.
    navBar->setGeometry(0, 0, Screen::width(), kit::NavigationBar::kHeight);
    navBar->raise();
}

QWidget *ZhuCeViewController::buildForm(QWidget *parent)
{
    auto *form = new QWidget(parent);
    form->setObjectName(QStringLiteral("contentView"));
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(qRound(Screen::h(50)));
    phoneNumber
        = new FormTextField(QStringLiteral("phoneNumber"), QStringLiteral("请输入手机号"), FormTextField::Kind::Phone);
    yanzhengma
        = new FormTextField(QStringLiteral("yanzhengma"), QStringLiteral("请输入验证码"), FormTextField::Kind::Digits);
    mima = new FormTextField(QStringLiteral("mima"), QStringLiteral("请设置登录密码"), FormTextField::Kind::Password);
    yaoqingma
        = new FormTextField(QStringLiteral("yaoqingma"), QStringLiteral("邀请码（选填）"), FormTextField::Kind::Text);

    getVerCodeBtn = new QPushButton(form);
    getVerCodeBtn->setObjectName(QStringLiteral("getVerCodeBtn"));
    getVerCodeBtn->setFocusPolicy(Qt::NoFocus);
    getVerCodeBtn->setFont(Screen::font(13));
    getVerCodeBtn->setFixedSize(qRound(Screen::w(280)), qRound(Screen::h(90)));
    // The requester is parented to this screen and asks for codes through io_get_code; a phone
    // number that fails the check shows this alert and sends nothing.
    codeRequester = new VerificationCodeRequester(this, getVerCodeBtn, api::app_login::io_get_code, [] {
        QPMAlertController::alertWithOKTitle(QStringLiteral("提示"), QStringLiteral("请输入正确的手机号。"),
                                             kit::AlertController::Style::Alert);
    });

    column->addWidget(account::makeFieldRow(phoneNumber, nullptr, account::Surface::Blue, form));
    column->addWidget(account::makeFieldRow(yanzhengma, getVerCodeBtn, account::Surface::Blue, form));
    column->addWidget(account::makeFieldRow(mima, nullptr, account::Surface::Blue, form));
    column->addWidget(account::makeFieldRow(yaoqingma, nullptr, account::Surface::Blue, form));

    const qreal radius = Screen::w(15);
    rigisterBtn
        = account::makeButton(QStringLiteral("rigisterBtn"), QStringLiteral("注册"), ButtonLook::Filled, radius, form);
    goLoginBtn = account::makeButton(QStringLiteral("goLoginBtn"), QStringLiteral("已有账号，去登录"),
                                     ButtonLook::Outline, radius, form);
    for (QPushButton *button : {rigisterBtn, goLoginBtn}) {
        button->setFixedHeight(qRound(Screen::h(130)));
        column->addWidget(button);
    }

    connect(getVerCodeBtn, &QPushButton::clicked, this, [this] { getVerificationCode(); });
    connect(rigisterBtn, &QPushButton::clicked, this, [this] { zhuceClicked(); });
    connect(goLoginBtn, &QPushButton::clicked, this, [this] { LoginClicked(); });
    // Each of the four fields reports end of editing, but the handler reads only the phone and
    // code fields, whichever field ended.
    for (FormTextField *field : {phoneNumber, yanzhengma, mima, yaoqingma})
        connect(field, &FormTextField::didEndEditing, this, [this] { textFieldDidEndEditing(); });
    return form;
}

void ZhuCeViewController::viewDidLoad() { kit::Keyboard::endEditingOnBackgroundTouch(view()); }

void ZhuCeViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    // The countdown is stopped on leaving because request ignores every tap while it runs.
    codeRequester->countdown().stop();
}

void ZhuCeViewController::textFieldDidEndEditing()
{
    // Both values stay unset only until the first field ends editing; from then on they hold the
    // fields' texts, empty or not.
    account = phoneNumber->text();
    captchaCode = yanzhengma->text();
}

void ZhuCeViewController::changeGetVerificationBtnState()
{
    codeRequester->countdown().changeGetVerificationBtnState();
}

void ZhuCeViewController::getVerificationCode()
{
    // The requester ends editing on the phone field before this lambda runs, so the captured phone
    // it returns is current.
    codeRequester->request(phoneNumber, [this] { return account; });
}

void ZhuCeViewController::zhuceClicked()
{
    // Editing ends first so that a field still being typed in is captured before the check below.
    kit::Keyboard::endEditing(view());
    // Only whether the values were captured is checked here, not what they contain.
    if (!account || !captchaCode) {
        presentPlainAlert(this, QStringLiteral("请将信息输入完整"));
        return;
    }
    const QVariantMap sent = api::app_login::io_user_register(
        *account, *captchaCode, codeRequester->verificationCodeId(),
        whileOpen(sharedAs<ZhuCeViewController>(),
                  [](ZhuCeViewController &screen, const ReplyEnvelope &reply) { screen.registrationAnswered(reply); }),
        [](const RequestError &error) { qCInfo(lcApp).noquote() << "error-----" + error.description; });
    qCInfo(lcApp).noquote() << kit::redactedJson(sent);
}

void ZhuCeViewController::registrationAnswered(const ReplyEnvelope &reply)
{
    if (!reply.isSuccess()) {
        presentPlainAlert(this, reply.messageText().value_or(QString()));
        return;
    }
    // The service's word on the new account stays readable on the opener once this screen is gone.
    auto alert = makePlainAlert(reply.resultText());
    dismissViewControllerAnimated(true, [alert] { alert->show(); });
}

void ZhuCeViewController::LoginClicked() { dismissViewControllerAnimated(true); }
