/*
 * Builds the login screen and logs in. Both fields are copied into account and passWord only on
 * didEndEditing. Login forces editing to end, sends the captured pair, and the reply reaches
 * loginAnswered only while the screen is still open. An accepted login is stored with a password
 * verifier, then announced by a "Driver" or "Huozhu" notification carrying the decoded reply. The
 * opener's tab is selected and "Logined" posted before the screen closes. Cancelling posts
 * "Cancle" and may return to the first tab. Registration and reset are presented from here as
 * storyboard scenes.
 */
#include "account/LoginViewController.h"

#include "account/AccountStyle.h"
#include "account/FormTextField.h"
#include "account/LoginStoryboard.h"
#include "account/PasswordVerifier.h"
#include "api/AppLoginService.h"
#include "common/LoginState.h"
#include "common/PlainAlert.h"
#include "common/QPMAlertController.h"
#include "common/WhileOpen.h"
#include "kit/controllers/NavigationBar.h"
#include "kit/controllers/TabBarController.h"
#include "kit/core/Log.h"
#include "kit/core/NotificationCenter.h"
#include "kit/views/Keyboard.h"
#include "kit/views/Screen.h"
#include "net/QPMReuqestClient.h"
#include "net/ReplyEnvelope.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using account::ButtonLook;
using kit::Screen;

LoginViewController::LoginViewController()
{
    navigationItem()->setTitle(QStringLiteral("登录"));
    // Set in the constructor, so the title and cancel button are there before the view is loaded.
    navigationItem()->setLeftBarButtonItem({QStringLiteral("取消"), QString(), [this] { exit(); }, nullptr});
}

void LoginViewController::loadView()
{
    QWidget *view = makeFilledView(account::appBlue());
    // The bar is kept in a member because it is framed and raised only after setView installs the
    // view.
    navBar = account::makeTransparentBar(this, view);
    auto *column = new QVBoxLayout(view);
    const int side = qRound(Screen::w(120));
    // The top margin leaves the bar's kHeight free, plus a gap, since the bar floats over the
    // column.
    column->setContentsMargins(side, kit::NavigationBar::kHeight + qRound(Screen::h(100)), side, qRound(Screen::h(60)));
    column->setSpacing(qRound(Screen::h(50)));

    auto *welcome = new QLabel(QStringLiteral("欢迎登录"), view);
    welcome->setObjectName(QStringLiteral("welcomeLabel"));
    welcome->setAlignment(Qt::AlignCenter);
    welcome->setFont(Screen::boldFont(24));
    welcome->setStyleSheet(QStringLiteral("color:#ffffff;"));
    column->addWidget(welcome);
    column->addSpacing(qRound(Screen::h(40)));
    column->addWidget(buildForm(view));
    column->addStretch(1);
    column->addWidget(buildOtherLogins(view));
    setView(view);
    navBar->setGeometry(0, 0, Screen::width(), kit::NavigationBar::kHeight);
    navBar->raise();
}

QWidget *LoginViewController::buildForm(QWidget *parent)
{
    auto *form = new QWidget(parent);
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(qRound(Screen::h(50)));
    phoneNumber
        = new FormTextField(QStringLiteral("phoneNumber"), QStringLiteral("请输入手机号"), FormTextField::Kind::Phone);
    mima = new FormTextField(QStringLiteral("mima"), QStringLiteral("请输入密码"), FormTextField::Kind::Password);
    column->addWidget(account::makeFieldRow(phoneNumber, nullptr, account::Surface::Blue, form));
    column->addWidget(account::makeFieldRow(mima, nullptr, account::Surface::Blue, form));

    auto *options = new QHBoxLayout;
    rememberMeBtn
        = account::makeButton(QStringLiteral("rememberMeBtn"), QStringLiteral("记住密码"), ButtonLook::Link, 0, form);
    rememberMeBtn->setFont(Screen::font(13));
    auto *forgot
        = account::makeButton(QStringLiteral("wangjimimaBtn"), QStringLiteral("忘记密码？"), ButtonLook::Link, 0, form);
    forgot->setFont(Screen::font(13));
    options->addWidget(rememberMeBtn);
    options->addStretch(1);
    options->addWidget(forgot);
    column->addLayout(options);

    // The fourth argument is half of the fixed height set next. For example, a screen width of 360
    // gives a height of 40 and 20 here, the same half-of-size choice as the square outline buttons
    // below.
    loginBtn = account::makeButton(QStringLiteral("loginBtn"), QStringLiteral("登录"), ButtonLook::Filled,
                                   Screen::width() / 18.0, form);
    loginBtn->setFixedHeight(qRound(Screen::width() / 9.0));
    loginBtn->setFont(Screen::boldFont(17));
    column->addWidget(loginBtn);
    auto *zhuceBtn = account::makeButton(QStringLiteral("zhuceBtn"), QStringLiteral("没有账号？立即注册"),
                                         ButtonLook::Link, 0, form);
    column->addWidget(zhuceBtn);

    connect(loginBtn, &QPushButton::clicked, this, [this] { Login(); });
    connect(forgot, &QPushButton::clicked, this, [this] { wangjimima(); });
    connect(zhuceBtn, &QPushButton::clicked, this, [this] { zhuce(); });
    // Both fields share one handler that rereads both texts, so ending editing in either one
    // captures the pair.
    for (FormTextField *field : {phoneNumber, mima})
        connect(field, &FormTextField::didEndEditing, this, [this] { textFieldDidEndEditing(); });
    return form;
}

// The buttons for logging in with another platform's account: offered, not working.
QWidget *LoginViewController::buildOtherLogins(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto *caption = new QLabel(QStringLiteral("其他方式登录"), box);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFont(Screen::font(12));
    caption->setStyleSheet(QStringLiteral("color:rgba(255,255,255,200);"));
    column->addWidget(caption);
    auto *row = new QHBoxLayout;
    const qreal size = Screen::w(150);
    // Stretches before, between and after the three buttons spread them evenly across the row.
    for (const auto &[name, title] : {std::pair{"loginWithWeixinBtn", "微信"}, std::pair{"loginWithWeiboBtn", "微博"},
                                      std::pair{"loginWithQQBtn", "QQ"}}) {
        auto *button
            = account::makeButton(QLatin1String(name), QString::fromUtf8(title), ButtonLook::Outline, size / 2, box);
        // The buttons are square with a side of size, and the value passed above is half of it.
        button->setFixedSize(qRound(size), qRound(size));
        button->setFont(Screen::font(12));
        row->addStretch(1);
        row->addWidget(button);
    }
    row->addStretch(1);
    column->addLayout(row);
    return box;
}

void LoginViewController::viewDidLoad() { kit::Keyboard::endEditingOnBackgroundTouch(view()); }

void LoginViewController::textFieldDidEndEditing()
{
    // Both texts are stored even when empty, so a field left blank after being focused counts as
    // entered for Login's check.
    account = phoneNumber->text();
    passWord = mima->text();
}

void LoginViewController::Login()
{
    kit::Keyboard::endEditing(view());
    // Only unset values are refused here: this alert appears when neither field has ever ended
    // editing, not when a field is empty.
    if (!account || !passWord) {
        QPMAlertController::alertWithOKTitle(QStringLiteral("提示"), QStringLiteral("请输入账号和密码！"),
                                             kit::AlertController::Style::Alert);
        return;
    }
    // Copies go into the reply callback, so the login that is stored is the exact pair that was
    // sent, even if the fields change while the request is out.
    const QString sentAccount = *account;
    const QString sentPassword = *passWord;
    // A login the user closed stores nothing and shows nothing.
    api::app_login::io_user_login(
        sentAccount, sentPassword,
        whileOpen(sharedAs<LoginViewController>(),
                  [sentAccount, sentPassword](LoginViewController &screen, const ReplyEnvelope &reply) {
                      screen.loginAnswered(reply, sentAccount, sentPassword);
                  }),
        [](const RequestError &error) { qCInfo(lcApp).noquote() << "error-----" + error.description; });
}

void LoginViewController::loginAnswered(const ReplyEnvelope &reply, const QString &sentAccount,
                                        const QString &sentPassword)
{
    // An accepted reply without a login in it logs nobody in, and says the login failed.
    const bool accepted = reply.isSuccess() && LoginState::isLoginResult(reply.result());
    if (!accepted) {
        QPMAlertController::alertWithOKTitle(QStringLiteral("提示"),
                                             reply.isSuccess() ? QStringLiteral("登录失败")
                                                               : reply.messageText().value_or(QString()),
                                             kit::AlertController::Style::Alert);
        return;
    }
    const QVariantMap result = reply.resultMap();
    // The password is kept only as a verifier: enough to check it again, useless to read.
    LoginState::storeLogin(result, sentAccount, PasswordVerifier::make(sentPassword));

    kit::NotificationCenter &center = kit::NotificationCenter::defaultCenter();
    // A driver user type picks "Driver" and any other value picks "Huozhu". The whole decoded
    // reply rides along as the notification's payload.
    const QString userKind = LoginState::isDriverType(result.value(LoginState::kUserType)) ? QStringLiteral("Driver")
                                                                                           : QStringLiteral("Huozhu");
    center.postNotificationName(userKind, reply.decoded().toMap());
    // The tab is selected before "Logined" is posted. With no tab recorded, m_tabBarSelectItem is
    // 0 and the first tab is selected.
    if (m_baseTabContrl)
        m_baseTabContrl->setSelectedIndex(m_tabBarSelectItem);
    center.postNotificationName(QStringLiteral("Logined"));
    dismissViewControllerAnimated(true);
}

void LoginViewController::exit()
{
    kit::NotificationCenter::defaultCenter().postNotificationName(QStringLiteral("Cancle"));
    // The jump back to the first tab happens only when the opener recorded another tab and a tab
    // bar is set.
    if (m_tabBarSelectItem != 0 && m_baseTabContrl)
        m_baseTabContrl->setSelectedIndex(0);
    dismissViewControllerAnimated(true);
}

// With an unregistered storyboard nothing is presented, since presentLoginScene returns nullptr.
void LoginViewController::zhuce() { presentLoginScene(this, QStringLiteral("ZhuCeViewController")); }

void LoginViewController::wangjimima() { presentLoginScene(this, QStringLiteral("ForgetLoginSecretViewController")); }
