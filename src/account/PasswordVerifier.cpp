/*
 * Makes and checks password verifiers. make runs PBKDF2 with SHA-256 over a fresh 16-byte
 * system-random salt and writes "pbkdf2$count$salt$hash", with salt and hash in base64. matches
 * splits such a text and refuses it unless it has four parts, the scheme, a count in range, a
 * non-empty salt and a 32-byte hash. It then derives again with the stored salt and count and
 * compares the two results in constant time.
 */
#include "account/PasswordVerifier.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {

constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// A stored count above this is damage, not a stronger setting: it would freeze the screen.
constexpr int kMaxIterations = 10 * PasswordVerifier::kIterations;
const QString kScheme = QStringLiteral("pbkdf2");

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              kHashBytes);
}

QByteArray randomSalt()
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return salt;
}

// Compares in time independent of where the texts differ.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    // A length mismatch returns at once, so only the length, not the content, affects timing.
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

QByteArray fromBase64(const QString &text)
{
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Any base64 error gives an empty array, which matches then refuses as an empty salt or a hash
    // that is not 32 bytes.
    return decoded ? *decoded : QByteArray();
}

} // namespace

QString PasswordVerifier::make(const QString &password)
{
    const QByteArray salt = randomSalt();
    return QStringList{kScheme, QString::number(kIterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(password, salt, kIterations).toBase64())}
        .join(u'$');
}

bool PasswordVerifier::matches(const QString &verifier, const QString &password)
{
    const QStringList parts = verifier.split(u'$');
    // A split that does not give exactly four parts, for example a hash containing '$', is refused
    // before any work is done.
    if (parts.size() != 4 || parts.at(0) != kScheme)
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    const QByteArray salt = fromBase64(parts.at(2));
    const QByteArray hash = fromBase64(parts.at(3));
    // Counts below kIterations are refused as well, so only counts from kIterations up to ten
    // times it are ever derived.
    if (!ok || iterations < kIterations || iterations > kMaxIterations || salt.isEmpty() || hash.size() != kHashBytes)
        return false;
    return sameBytes(derive(password, salt, iterations), hash);
}
