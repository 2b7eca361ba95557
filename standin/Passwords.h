#pragma once
// Salted password hashes (PBKDF2-HMAC-SHA256) as stored in the accounts table, and
// random bytes for salts and per-process keys.
#include <QByteArray>
#include <QString>

namespace standin {

// "pbkdf2-sha256$<iterations>$<salt, base64>$<key, base64>" with a fresh random salt.
QString hashPassword(const QString &password);
// True when `password` matches a value made by hashPassword().
bool verifyPassword(const QString &password, const QString &stored);
// `count` bytes from the system's secure random source.
QByteArray randomBytes(qsizetype count);

} // namespace standin
