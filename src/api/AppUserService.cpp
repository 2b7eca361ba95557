/*
 * Builds the app_user requests from the caller's Identity and posts them under
 * "app_user/<action>". Most actions are plain key-value posts. The certificate upload instead maps
 * a CertificateKind through wireOf to its fixed id, its type text, the choice of card name and
 * card number to send, and a file name stem, then posts the fields with one file part per photo.
 * The avatar is not posted here: io_upload_img and avatarFields only supply the address and the
 * fields for another screen's form.
 */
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

// Per-kind wire constants; the strings are literals with static lifetime, so holding the pointers
// by value is enough.
struct CertificateWire
{
    const char *custCertId;
    const char *type;
    bool sendsCardName;
    bool sendsCardNo;
    // The identity page names its photos "file", the vehicle page "feedback".
    const char *fileStem;
};

CertificateWire wireOf(CertificateKind kind)
{
    switch (kind) {
    case CertificateKind::ID:
        return {"1", "身份证", true, true, "file"};
    case CertificateKind::Driver_licence:
        return {"2", "驾驶证", false, true, "file"};
    case CertificateKind::Car_licence:
        return {"3", "行驶证", false, false, "feedback"};
    case CertificateKind::Car_photo:
        break;
    }
    // Car_photo breaks out of the switch, so this return also serves any value outside the four
    // enumerators.
    return {"4", "车头照", false, true, "feedback"};
}

// The service expects these content types as written, not the registered media types.
FilePart certificatePart(const CertificatePhoto &photo, const CertificateWire &wire)
{
    const QString stem = QLatin1String(wire.fileStem);
    // A photo flagged PNG becomes, e.g., "feedback.png" with the PNG content type; otherwise the
    // same bytes are named with .jpg. Every part uses the field name "file".
    if (photo.isPng)
        return {QStringLiteral("file"), stem + QStringLiteral(".png"), QStringLiteral("image/png/file"), photo.data};
    return {QStringLiteral("file"), stem + QStringLiteral(".jpg"), QStringLiteral("image/jpg/file"), photo.data};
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
    // Rebuilds the identity with kDriverType, so the report always names user type "1" whatever
    // the logged-in type is.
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

// Returns only the address from actionUrl; no request is sent here.
QString io_upload_img() { return actionUrl(QStringLiteral("app_user/io_upload_img")); }

QVariantMap avatarFields(const Identity &identity, const QString &oldImg)
{
    QVariantMap fields = identityBody(identity);
    fields.insert(QStringLiteral("old_img"), oldImg);
    return fields;
}

// Converted from UTF-8 because the type texts are not Latin-1, whereas custCertId, being ASCII
// digits, is inserted as Latin-1.
QString certificateType(CertificateKind kind) { return QString::fromUtf8(wireOf(kind).type); }

QVariantMap io_get_user_qulification(const Identity &identity, Answered answered, Failed failed)
{
    return postUser("io_get_user_qulification", identityBody(identity), std::move(answered), std::move(failed));
}

QVariantMap io_qulification_user(const Identity &identity, CertificateKind kind, const QString &cardName,
                                 const QString &cardNo, const QList<CertificatePhoto> &photos, Answered answered,
                                 Failed failed)
{
    const CertificateWire wire = wireOf(kind);
    QVariantMap fields = identityBody(identity);
    fields.insert(QStringLiteral("cust_cert_id"), QLatin1String(wire.custCertId));
    fields.insert(QStringLiteral("type"), QString::fromUtf8(wire.type));
    // Only the identity card sends card_name; every kind except the vehicle licence sends card_no,
    // taken as given.
    if (wire.sendsCardName)
        fields.insert(QStringLiteral("card_name"), cardName);
    if (wire.sendsCardNo)
        fields.insert(QStringLiteral("card_no"), cardNo);
    QList<FilePart> files;
    // Parts follow the order of photos; an empty list still posts the fields, with an empty file
    // list.
    for (const CertificatePhoto &photo : photos)
        files.append(certificatePart(photo, wire));
    // Calls the multipart overload of post directly rather than postUser, which carries no files.
    return post(QStringLiteral("app_user/io_qulification_user"), fields, files, std::move(answered), std::move(failed));
}

QVariantMap io_login_out(const Identity &identity, Answered answered, Failed failed)
{
    return postUser("io_login_out", identityBody(identity), std::move(answered), std::move(failed));
}

} // namespace api::app_user
