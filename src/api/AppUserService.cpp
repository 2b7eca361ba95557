#include "api/AppUserService.h"

namespace api::app_user {

namespace {

// Only drivers report positions.
const QString kDriverType = QStringLiteral("1");

QVariantMap postUser(const char *action, const QVariantMap &body, Answered answered, Failed failed)
{
    return post(QStringLiteral("app_user/") + QLatin1String(action), body, std::move(answered), std::move(failed));
}

QVariantMap identity(const QString &userNo, const QString &userType)
{
    return {{QStringLiteral("user_no"), userNo}, {QStringLiteral("user_type"), userType}};
}

} // namespace

QVariantMap io_user_info(const QString &userNo, const QString &userType, Answered answered, Failed failed)
{
    return postUser("io_user_info", identity(userNo, userType), std::move(answered), std::move(failed));
}

QVariantMap io_car_push_key(const QString &userNo, const QString &userType, const QString &pushKey, Answered answered,
                            Failed failed)
{
    QVariantMap body = identity(userNo, userType);
    body.insert(QStringLiteral("push_key"), pushKey);
    return postUser("io_car_push_key", body, std::move(answered), std::move(failed));
}

// The service spells the longitude's key "logintude".
QVariantMap io_send_position(const QString &userNo, const QString &longitude, const QString &latitude,
                             const QString &carCity, Answered answered, Failed failed)
{
    QVariantMap body = identity(userNo, kDriverType);
    body.insert(QStringLiteral("logintude"), longitude);
    body.insert(QStringLiteral("latitude"), latitude);
    body.insert(QStringLiteral("car_city"), carCity);
    return postUser("io_send_position", body, std::move(answered), std::move(failed));
}

QVariantMap io_change_user_pass(const QString &userNo, const QString &userType, const QString &password,
                                const QString &newPassword, Answered answered, Failed failed)
{
    QVariantMap body = identity(userNo, userType);
    body.insert(QStringLiteral("password"), password);
    body.insert(QStringLiteral("new_password"), newPassword);
    return postUser("io_change_user_pass", body, std::move(answered), std::move(failed));
}

} // namespace api::app_user
