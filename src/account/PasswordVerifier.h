#pragma once
// The safe form in which the login password is kept on the device: a salted PBKDF2-SHA256
// verifier ("pbkdf2$<iterations>$<salt>$<hash>", salt and hash in base64), never the password.
#include <QString>

class PasswordVerifier
{
public:
    static constexpr int kIterations = 100000;

    // A new verifier of `password` with a fresh random salt.
    static QString make(const QString &password);
    // True when `verifier` was made from `password`. A damaged or foreign text (a plain password
    // from an older build included) matches nothing.
    static bool matches(const QString &verifier, const QString &password);
};
