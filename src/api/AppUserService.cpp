#include "api/AppUserService.h"

#include "net/ServiceUrls.h"

namespace api::app_user {

namespace {

// Only drivers report positions.
const QString kDriverType = QStringLiteral("1");

QVariantMap postUser(const char *action, const QVariantMap &body, Answered answered, Failed failed)
{
    return post(QStringLiteral("app_user/") + QLatin1String(action), body, std::move(answered), std::move(failed));
}

} // namespace

QVariantMap io_user_info(const Identity &identity, Answered answered, Failed failed)
{
    return postUser("io_user_info", identityBody(identity), std::move(answered), std::move(failed));
}

QVariantMap io_car_push_key(const Identity &identity, const QString &pushKey, Answered answered, Failed failed)
{
    QVariantMap body = identityBody(identity);
    body.insert(QStringLiteral("push_key"), pushKey);
    return postUser("io_car_push_key", body, std::move(answered), std::move(failed));
}

// The service spells the longitude's key "logintude".
QVariantMap io_send_position(const Identity &identity, const QString &longitude, const QString &latitude,
                             const QString &carCity, Answered answered, Failed failed)
{
    QVariantMap body = identityBody({identity.userNo, kDriverType});
    body.insert(QStringLiteral("logintude"), longitude);
    body.insert(QStringLiteral("latitude"), latitude);
    body.insert(QStringLiteral("car_city"), carCity);
    return postUser("io_send_position", body, std::move(answered), std::move(failed));
}

QVariantMap io_change_user_pass(const Identity &identity, const QString &password, const QString &newPassword,
                                Answered answered, Failed failed)
{
    QVariantMap body = identityBody(identity);
    body.insert(QStringLiteral("password"), password);
    body.insert(QStringLiteral("new_password"), newPassword);
    return postUser("io_change_user_pass", body, std::move(answered), std::move(failed));
}

QVariantMap io_change_user_info(const Identity &identity, const QString &fieldName, const QString &fieldValue,
                                const QString &userId, Answered answered, Failed failed)
{
    QVariantMap body = identityBody(identity);
    body.insert(QStringLiteral("field_name"), fieldName);
    body.insert(QStringLiteral("field_value"), fieldValue);
    body.insert(QStringLiteral("user_id"), userId);
    return postUser("io_change_user_info", body, std::move(answered), std::move(failed));
}

QString io_upload_img() { return actionUrl(QStringLiteral("app_user/io_upload_img")); }

QVariantMap avatarFields(const Identity &identity, const QString &oldImg)
{
    QVariantMap fields = identityBody(identity);
    fields.insert(QStringLiteral("old_img"), oldImg);
    return fields;
}

QVariantMap io_login_out(const Identity &identity, Answered answered, Failed failed)
{
    return postUser("io_login_out", identityBody(identity), std::move(answered), std::move(failed));
}

} // namespace api::app_user
