/*
 * Builds the welcome overlay's view in code: a blue filled view with a centred greeting and slogan
 * at the top, then the register and login buttons and a guest link in one vertical column.
 * Register and Login each pass a login-storyboard scene name to presentLoginScene, while tourist
 * removes the view instead of presenting anything. The buttons reach these methods only through
 * the connections made at the end of loadView.
 */
#include "account/SelectViewController.h"

#include "account/AccountStyle.h"
#include "account/LoginStoryboard.h"
#include "kit/views/Screen.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using account::ButtonLook;
using kit::Screen;

void SelectViewController::loadView()
{
    QWidget *view = makeFilledView(account::appBlue());
    auto *column = new QVBoxLayout(view);
    // The left and right margins share one value, and every size goes through Screen::w or
    // Screen::h, so the layout scales with the device.
    const int side = qRound(Screen::w(150));
    column->setContentsMargins(side, qRound(Screen::h(600)), side, qRound(Screen::h(200)));
    column->setSpacing(qRound(Screen::h(60)));

    auto *welcome = new QLabel(QStringLiteral("欢迎使用"), view);
    welcome->setObjectName(QStringLiteral("welcomeLabel"));
    welcome->setAlignment(Qt::AlignCenter);
    welcome->setFont(Screen::boldFont(26));
    welcome->setStyleSheet(QStringLiteral("color:#ffffff;"));
    auto *slogan = new QLabel(QStringLiteral("好货好车，一路畅通"), view);
    slogan->setAlignment(Qt::AlignCenter);
    slogan->setFont(Screen::font(15));
    slogan->setStyleSheet(QStringLiteral("color:rgba(255,255,255,220);"));
    column->addWidget(welcome);
    column->addWidget(slogan);
    column->addStretch(1);

    // One radius sets both the corners and, doubled in the loop below, the height of the two main
    // buttons: a screen 360 wide gives a radius of 20 and buttons 40 high.
    const qreal radius = Screen::width() / 18.0;
    rigsterBtn
        = account::makeButton(QStringLiteral("rigsterBtn"), QStringLiteral("注册"), ButtonLook::Outline, radius, view);
    loginBtn
        = account::makeButton(QStringLiteral("loginBtn"), QStringLiteral("登录"), ButtonLook::Filled, radius, view);
    auto *touristBtn
        = account::makeButton(QStringLiteral("touristBtn"), QStringLiteral("随便看看"), ButtonLook::Link, 0, view);
    for (QPushButton *button : {rigsterBtn, loginBtn}) {
        button->setFixedHeight(qRound(2 * radius));
        button->setFont(Screen::boldFont(17));
        column->addWidget(button);
    }
    column->addWidget(touristBtn);

    connect(rigsterBtn, &QPushButton::clicked, this, [this] { Register(); });
    connect(loginBtn, &QPushButton::clicked, this, [this] { Login(); });
    connect(touristBtn, &QPushButton::clicked, this, [this] { tourist(); });
    setView(view);
}

void SelectViewController::Register() { presentLoginScene(this, QStringLiteral("ZhuCeViewController")); }

void SelectViewController::Login() { presentLoginScene(this, QStringLiteral("LoginViewController")); }

void SelectViewController::tourist()
{
    // Hiding and unparenting the view takes the overlay off whatever it was laid over, and nothing
    // is presented in its place.
    view()->hide();
    view()->setParent(nullptr);
}
