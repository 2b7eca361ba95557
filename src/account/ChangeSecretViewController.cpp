/*
 * A screen for changing the password: two password fields in a white card and a save button. Each
 * field's text is copied into oldSecret or newSecret only when editing of that field ends. Saving
 * ends editing, checks the form, and then, if a login identity exists, sends io_change_user_pass.
 * The result is shown as a short centred message; a network error shows a retry message and is
 * logged.
 */
#include "account/ChangeSecretViewController.h"

#include "account/AccountStyle.h"
#include "account/FormTextField.h"
#include "account/PasswordVerifier.h"
#include "api/AppUserService.h"
#include "common/Feedback.h"
#include "common/LoginState.h"
#include "common/Palette.h"
#include "common/PlainAlert.h"
#include "common/WhileOpen.h"
#include "kit/core/Log.h"
#include "kit/views/Keyboard.h"
#include "kit/views/Screen.h"
#include "net/QPMReuqestClient.h"
#include "net/ReplyEnvelope.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using kit::Screen;

ChangeSecretViewController::ChangeSecretViewController()
{
    setTitle(QStringLiteral("修改密码"));
    navigationItem()->setTitle(QStringLiteral("修改密码"));
    setHidesBottomBarWhenPushed(true);
}

void ChangeSecretViewController::loadView()
{
    QWidget *view = makeFilledView(palette::pageGrey());
    auto *column = new QVBoxLayout(view);
    const int side = qRound(Screen::w(60));
    column->setContentsMargins(side, qRound(Screen::h(60)), side, 0);
    column->setSpacing(qRound(Screen::h(40)));

    auto *card = makeFilledView(Qt::white);
    card->setParent(view);
    auto *fields = new QVBoxLayout(card);
    fields->setContentsMargins(qRound(Screen::w(40)), 0, qRound(Screen::w(40)), 0);
    OldSecretTextfield = new FormTextField(QStringLiteral("OldSecretTextfield"), QStringLiteral("请输入原密码"),
                                           FormTextField::Kind::Password);
    NewSecretTextfield = new FormTextField(QStringLiteral("NewSecretTextfield"), QStringLiteral("请输入新密码"),
                                           FormTextField::Kind::Password);
    // Both fields get the same white-surface row, and both text and placeholder use the same
    // 14-point font.
    for (FormTextField *field : {OldSecretTextfield, NewSecretTextfield}) {
        fields->addWidget(account::makeFieldRow(field, nullptr, account::Surface::White, card));
        field->setFont(Screen::font(14));
        field->placeholderLabel()->setFont(Screen::font(14));
    }
    column->addWidget(card);

    auto *saveButton = account::makeButton(QStringLiteral("saveBtn"), QStringLiteral("保存"), account::ButtonLook::Blue,
                                           Screen::w(15), view);
    saveButton->setFixedHeight(qRound(Screen::h(130)));
    column->addWidget(saveButton);
    column->addStretch(1);
    setView(view);

    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    // Texts are stored only on didEndEditing, so oldSecret stays empty until the old-password
    // field has finished editing at least once.
    connect(OldSecretTextfield, &FormTextField::didEndEditing, this,
            [this] { oldSecret = OldSecretTextfield->text(); });
    connect(NewSecretTextfield, &FormTextField::didEndEditing, this,
            [this] { newSecret = NewSecretTextfield->text(); });
}

// A touch on the background ends editing, which also triggers the text copies above.
void ChangeSecretViewController::viewDidLoad() { kit::Keyboard::endEditingOnBackgroundTouch(view()); }

QString ChangeSecretViewController::formProblem() const
{
    // Checks run in order and the first problem wins: a missing old password, then a wrong old
    // one, then a missing or empty new one.
    if (!oldSecret)
        return QStringLiteral("请输入原密码！");
    // Checked against the password typed at the last login on this device, kept as a verifier.
    if (!PasswordVerifier::matches(LoginState::passwordVerifier(), *oldSecret))
        return QStringLiteral("原密码不正确！");
    if (!newSecret || newSecret->isEmpty())
        return QStringLiteral("请输入新密码！");
    return {};
}

void ChangeSecretViewController::save()
{
    // Ending editing first lets a field still being edited hand over its text before the form is
    // checked.
    kit::Keyboard::endEditing(view());
    if (const QString problem = formProblem(); !problem.isEmpty()) {
        presentPlainAlert(this, problem);
        return;
    }
    const auto identity = LoginState::identity();
    // Without a stored identity, the user is asked to log in and no request is sent.
    if (!identity) {
        presentPlainAlert(this, QStringLiteral("请先登录"));
        return;
    }
    // Both reply handlers receive the screen through whileOpen with this shared pointer, not
    // through a raw this.
    const auto self = sharedAs<ChangeSecretViewController>();
    const QVariantMap sent = api::app_user::io_change_user_pass(
        *identity, *oldSecret, *newSecret,
        whileOpen(self,
                  [](ChangeSecretViewController &screen, const ReplyEnvelope &reply) { screen.changeAnswered(reply); }),
        whileOpen(self, [](ChangeSecretViewController &, const RequestError &error) {
            feedback::showCentred(QStringLiteral("网络出错，请重试"));
            qCInfo(lcApp).noquote() << error.description;
        }));
    // The sent body is logged only through redactedJson, not in plain form.
    qCInfo(lcApp).noquote() << kit::redactedJson(sent);
}

void ChangeSecretViewController::changeAnswered(const ReplyEnvelope &reply)
{
    // The message depends only on reply.isSuccess(); the screen stays open either way.
    feedback::showCentred(reply.isSuccess() ? QStringLiteral("修改成功") : QStringLiteral("修改失败，请重试"));
}
