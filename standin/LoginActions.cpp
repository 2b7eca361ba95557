/*
 * Serves login, registration and password reset, all keyed by mobile number. Registration and
 * reset each take two calls. io_get_code or get_code2 issues an SMS code under its own purpose.
 * Then io_user_register or forget_password passes that purpose, with the id and code the client
 * sends, to SmsCodes::consume. Accounts finds users, checks passwords and lockouts, and stores new
 * accounts and passwords.
 */
#include "standin/LoginActions.h"

#include "standin/Accounts.h"
#include "standin/SmsCodes.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace standin {
namespace {

const QString kRegisterPurpose = QStringLiteral("register");
const QString kResetPurpose = QStringLiteral("reset");
const QStringList kRegistrableTypes = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")};

QString randomPassword()
{
    // 31 symbols, leaving out i, l, o, 0 and 1, which are easy to misread in a text message; eight
    // are drawn.
    static const QString alphabet = QStringLiteral("abcdefghjkmnpqrstuvwxyz23456789");
    QString password;
    for (int i = 0; i < 8; ++i)
        password += alphabet.at(QRandomGenerator::system()->bounded(int(alphabet.size())));
    return password;
}

ActionResult codeIssued(const SmsCodes::Issued &issued)
{
    // A non-empty refusal wins over any code id.
    if (!issued.refusal.isEmpty())
        return ActionResult::refused(issued.refusal);
    return ActionResult::ok(QVariantMap{{QStringLiteral("id"), issued.codeId}});
}

} // namespace

LoginActions::LoginActions(Services &services) : m_services(services) {}

void LoginActions::install(ActionTable &table)
{
    table.add(QStringLiteral("app_login/io_user_login"), [this](const ActionRequest &r) { return login(r); });
    table.add(QStringLiteral("app_login/io_get_code"), [this](const ActionRequest &r) { return registrationCode(r); });
    table.add(QStringLiteral("app_login/io_user_register"), [this](const ActionRequest &r) { return registerUser(r); });
    table.add(QStringLiteral("app_login/get_code2"), [this](const ActionRequest &r) { return resetCode(r); });
    table.add(QStringLiteral("app_login/forget_password"), [this](const ActionRequest &r) { return resetPassword(r); });
}

bool LoginActions::isMobileNumber(const QString &text)
{
    // \A and \z anchor the whole text. It must be 11 digits: 13x, 145 or 147, 15x except 154, 18x,
    // or 170 and 176–178. "14612345678" is refused.
    static const QRegularExpression pattern(QStringLiteral("\\A1(3[0-9]|4[57]|5[0-35-9]|8[0-9]|7[06-8])\\d{8}\\z"));
    return pattern.match(text).hasMatch();
}

ActionResult LoginActions::login(const ActionRequest &request)
{
    const QVariantMap account = m_services.accounts.findByLogin(request.text(QStringLiteral("user_logid")));
    if (account.isEmpty())
        return ActionResult::refused(QStringLiteral("账号或密码错误"));
    switch (m_services.accounts.checkLogin(account, request.text(QStringLiteral("password")))) {
    case Accounts::LoginCheck::Accepted:
        break;
    case Accounts::LoginCheck::WrongPassword:
        return ActionResult::refused(QStringLiteral("账号或密码错误"));
    case Accounts::LoginCheck::LockedOut:
        // Whole minutes by integer division, e.g. 900 seconds gives 15.
        return ActionResult::refused(
            QStringLiteral("密码错误次数过多，请%1分钟后再试").arg(Accounts::kLockSeconds / 60));
    }
    const QString userNo = account.value(QStringLiteral("user_no")).toString();
    // A login is recorded only after the password is accepted.
    m_services.accounts.recordLogin(userNo, request.peer);
    QVariantMap result;
    // Only these four keys are returned, each as text.
    for (const char *key : {"user_no", "user_type", "user_name", "user_logid"})
        result.insert(QLatin1String(key), account.value(QLatin1String(key)).toString());
    return ActionResult::ok(result);
}

ActionResult LoginActions::registrationCode(const ActionRequest &request)
{
    const QString mobile = request.text(QStringLiteral("mobile"));
    if (!isMobileNumber(mobile))
        return ActionResult::refused(QStringLiteral("请输入正确的手机号"));
    // A number that is already registered gets no code.
    if (!m_services.accounts.findByLogin(mobile).isEmpty())
        return ActionResult::refused(QStringLiteral("该手机号已注册"));
    return codeIssued(m_services.sms.issue(mobile, kRegisterPurpose));
}

ActionResult LoginActions::registerUser(const ActionRequest &request)
{
    const QString mobile = request.text(QStringLiteral("mobile"));
    const QString userType = request.text(QStringLiteral("user_type"));
    if (!isMobileNumber(mobile))
        return ActionResult::refused(QStringLiteral("请输入正确的手机号"));
    if (!kRegistrableTypes.contains(userType))
        return ActionResult::refused(QStringLiteral("用户类型不正确"));
    // Checked again here, since the number may have been registered after the code was issued.
    if (!m_services.accounts.findByLogin(mobile).isEmpty())
        return ActionResult::refused(QStringLiteral("该手机号已注册"));
    // The code is checked only after the number, type and duplicate checks pass.
    const QString refusal = m_services.sms.consume(mobile, kRegisterPurpose, request.text(QStringLiteral("id")),
                                                   request.text(QStringLiteral("code")));
    if (!refusal.isEmpty())
        return ActionResult::refused(refusal);
    const QString password = randomPassword();
    const QVariantMap profile{{QStringLiteral("user_logid"), mobile},
                              {QStringLiteral("user_type"), userType},
                              {QStringLiteral("user_name"), QStringLiteral("用户%1").arg(mobile.right(4))}};
    // By this point the code has already been consumed, so a failed create cannot retry with the
    // same code.
    if (m_services.accounts.create(profile, password).isEmpty())
        return ActionResult::refused(QStringLiteral("注册失败，请重试"));
    // The generated password leaves only by this SMS; the reply does not contain it.
    m_services.sms.sendText(mobile, QStringLiteral("您的初始登录密码为 %1，请登录后尽快修改。").arg(password));
    return ActionResult::ok(QStringLiteral("注册成功，初始密码已通过短信发送"));
}

ActionResult LoginActions::resetCode(const ActionRequest &request)
{
    const QString mobile = request.text(QStringLiteral("mobile"));
    if (!isMobileNumber(mobile))
        return ActionResult::refused(QStringLiteral("请输入正确的手机号"));
    if (m_services.accounts.findByLogin(mobile).isEmpty())
        return ActionResult::refused(QStringLiteral("该手机号未注册"));
    return codeIssued(m_services.sms.issue(mobile, kResetPurpose));
}

ActionResult LoginActions::resetPassword(const ActionRequest &request)
{
    const QString mobile = request.text(QStringLiteral("mobile"));
    const QString password = request.text(QStringLiteral("password"));
    if (password.isEmpty())
        return ActionResult::refused(QStringLiteral("请输入新密码"));
    if (password != request.text(QStringLiteral("new_password")))
        return ActionResult::refused(QStringLiteral("两次输入的密码不一致"));
    // Unlike resetCode, the number's format is not checked here; the account lookup alone decides.
    const QVariantMap account = m_services.accounts.findByLogin(mobile);
    if (account.isEmpty())
        return ActionResult::refused(QStringLiteral("该手机号未注册"));
    const QString refusal = m_services.sms.consume(mobile, kResetPurpose, request.text(QStringLiteral("id")),
                                                   request.text(QStringLiteral("code")));
    if (!refusal.isEmpty())
        return ActionResult::refused(refusal);
    // The password is set by user_no, after the code has been accepted.
    m_services.accounts.setPassword(account.value(QStringLiteral("user_no")).toString(), password);
    return ActionResult::ok(QStringLiteral("密码重置成功"));
}

} // namespace standin
