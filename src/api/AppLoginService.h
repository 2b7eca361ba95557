#pragma once
// The service module app_login: logging in, registration, SMS codes, password reset.
// One function per action; the action's keys and constant values live here and nowhere else.
// Each returns the body it sent.
#include "api/ServicePost.h"

#include <optional>

namespace api::app_login {

// Logs in with a phone number (or account name) and password.
QVariantMap io_user_login(const QString &userLogid, const QString &password, Answered answered, Failed failed);

// Texts a registration code to `mobile`; success carries the code's `id`.
QVariantMap io_get_code(const QString &mobile, Answered answered, Failed failed);

// Registers a driver account for `mobile` with the texted `code` (and the code's `id` once one was issued).
QVariantMap io_user_register(const QString &mobile, const QString &code, const std::optional<QString> &codeId,
                             Answered answered, Failed failed);

// Texts a password-reset code to `mobile`; success carries the code's `id`.
QVariantMap get_code2(const QString &mobile, Answered answered, Failed failed);

// Sets a new password for `mobile`, proven by the texted `code` and its `id`.
QVariantMap forget_password(const QString &mobile, const QString &code, const QString &codeId,
                            const QString &newPassword, Answered answered, Failed failed);

// The home tab's banner images: `img`, a dictionary whose values are image URLs. Sent without keys.
QVariantMap io_first_page_img(Answered answered, Failed failed);

} // namespace api::app_login
