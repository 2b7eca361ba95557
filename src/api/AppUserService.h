#pragma once
// The service module app_user: the profile and its edits, the avatar, the push registration, position reports,
// the password change, the certificates, the logout.
// One function per action; the action's keys and constant values live here and nowhere else.
// Each returns the body it sent.
#include "api/ServicePost.h"

namespace api::app_user {

// The stored profile of the user; code 4 means the account is logged in on another device.
QVariantMap io_user_info(const Identity &identity, Answered answered, Failed failed);

// Tells the service the push registration id of this device.
QVariantMap io_car_push_key(const Identity &identity, const QString &pushKey, Answered answered, Failed failed);

// Reports the driver's position (degrees as text) and its formatted address; `user_type` is "1" whatever the
// identity's type.
QVariantMap io_send_position(const Identity &identity, const QString &longitude, const QString &latitude,
                             const QString &carCity, Answered answered, Failed failed);

// Changes the login password from `password` to `newPassword`.
QVariantMap io_change_user_pass(const Identity &identity, const QString &password, const QString &newPassword,
                                Answered answered, Failed failed);

// Changes one field of the profile: `fieldName` is "car_tel", "car_type", "car_length" or "car_weight";
// `userId` is the stored `user_id`.
QVariantMap io_change_user_info(const Identity &identity, const QString &fieldName, const QString &fieldValue,
                                const QString &userId, Answered answered, Failed failed);

// The avatar goes through the shared upload screen, which posts its own form: the address, and the fields
// beside the file (`oldImg` the stored `old_img`, "" when none).
QString io_upload_img();
QVariantMap avatarFields(const Identity &identity, const QString &oldImg);

// The four certificates: identity card, driving licence, vehicle licence, vehicle head photo.
enum class CertificateKind { ID, Driver_licence, Car_licence, Car_photo };

// The certificate's `type` ("身份证", "驾驶证", "行驶证", "车头照"), which also names it in the app's messages.
QString certificateType(CertificateKind kind);

// One photo of a certificate: its PNG encoding, or its JPEG one when it has none.
struct CertificatePhoto
{
    QByteArray data;
    bool isPng = true;
};

// The user's certificates with their review states; on success `result` is {list: [records], setup}.
QVariantMap io_get_user_qulification(const Identity &identity, Answered answered, Failed failed);

// Uploads one certificate as a multipart form: `cardName` goes with the identity card only, `cardNo` (identity-card
// number, driving-licence number or plate) with every kind but the vehicle licence; one part "file" per photo.
// Returns the fields sent.
QVariantMap io_qulification_user(const Identity &identity, CertificateKind kind, const QString &cardName,
                                 const QString &cardNo, const QList<CertificatePhoto> &photos, Answered answered,
                                 Failed failed);

// Tells the service the user logs out; the app does not wait for the answer.
QVariantMap io_login_out(const Identity &identity, Answered answered, Failed failed);

} // namespace api::app_user
