/*
 * Builds the request bodies of the app_login actions and hands each one to post under the path
 * "app_login/" plus the action name, passing the caller's Answered and Failed callbacks through
 * unchanged. Login fixes the company number and registration fixes the user type. The two code
 * requests return the id that registration and password reset later send back. The functions keep
 * no state of their own.
 */
#include "api/AppLoginService.h"

namespace api::app_login {

namespace {

// The company every account of this app belongs to.
const QString kCompanyNo = QStringLiteral("c01");
// Registration makes driver accounts only.
const QString kDriverType = QStringLiteral("4");

// Joins the module prefix and the action, e.g. "io_get_code" gives "app_login/io_get_code", and
// returns whatever post returns.
QVariantMap postLogin(const char *action, const QVariantMap &body, Answered answered, Failed failed)
{
    return post(QStringLiteral("app_login/") + QLatin1String(action), body, std::move(answered), std::move(failed));
}

} // namespace

QVariantMap io_user_login(const QString &userLogid, const QString &password, Answered answered, Failed failed)
{
    return postLogin("io_user_login",
                     {{QStringLiteral("c_no"), kCompanyNo},
                      {QStringLiteral("user_logid"), userLogid},
                      {QStringLiteral("password"), password}},
                     std::move(answered), std::move(failed));
}

QVariantMap io_get_code(const QString &mobile, Answered answered, Failed failed)
{
    return postLogin("io_get_code", {{QStringLiteral("mobile"), mobile}}, std::move(answered), std::move(failed));
}

// The form's password and invitation fields are not sent: the service texts a first password.
QVariantMap io_user_register(const QString &mobile, const QString &code, const std::optional<QString> &codeId,
                             Answered answered, Failed failed)
{
    QVariantMap body{
        {QStringLiteral("user_type"), kDriverType}, {QStringLiteral("mobile"), mobile}, {QStringLiteral("code"), code}};
    // The id is sent only when the caller has one: an empty optional leaves the key out, while an
    // engaged optional holding an empty text still sends "id".
    if (codeId)
        body.insert(QStringLiteral("id"), *codeId);
    return postLogin("io_user_register", body, std::move(answered), std::move(failed));
}

QVariantMap get_code2(const QString &mobile, Answered answered, Failed failed)
{
    return postLogin("get_code2", {{QStringLiteral("mobile"), mobile}}, std::move(answered), std::move(failed));
}

// The new password goes out under both keys.
QVariantMap forget_password(const QString &mobile, const QString &code, const QString &codeId,
                            const QString &newPassword, Answered answered, Failed failed)
{
    return postLogin("forget_password",
                     {{QStringLiteral("mobile"), mobile},
                      {QStringLiteral("code"), code},
                      {QStringLiteral("id"), codeId},
                      {QStringLiteral("password"), newPassword},
                      {QStringLiteral("new_password"), newPassword}},
                     std::move(answered), std::move(failed));
}

QVariantMap io_first_page_img(Answered answered, Failed failed)
{
    // An empty map, so the request carries no keys at all.
    return postLogin("io_first_page_img", {}, std::move(answered), std::move(failed));
}

} // namespace api::app_login
