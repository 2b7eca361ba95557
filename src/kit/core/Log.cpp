/*
 * Redacts maps before they are logged. Start-up code registers keys in two process-wide tables.
 * redactedForLog copies a map, nested maps and lists included, and replaces with "***" the values
 * of secret keys, the values that a named-value pair marks, and any string shaped like an identity
 * number. redactedJson serializes that copy.
 */
#include "kit/core/Log.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

Q_LOGGING_CATEGORY(lcKit, "lumetra.kit")
Q_LOGGING_CATEGORY(lcNet, "lumetra.net")
Q_LOGGING_CATEGORY(lcApp, "lumetra.app")
Q_LOGGING_CATEGORY(lcDevice, "lumetra.device")

namespace kit {
namespace {

const QString kRedacted = QStringLiteral("***");

// A function-local static, built on first use, so the tables exist even before any static
// initializer runs.
QSet<QString> &secretKeys()
{
    static QSet<QString> keys;
    return keys;
}

bool isSecretKey(const QString &key)
{
    return secretKeys().contains(key.toLower()); // "PASSWORD" is as secret as "password"
}

// Name key to value key, both in lower case.
QHash<QString, QString> &namedValueKeys()
{
    static QHash<QString, QString> keys;
    return keys;
}

// The value key of `map` whose value a secret field name in the same map makes secret, in the map's own spelling.
QString secretNamedValueKey(const QVariantMap &map)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const auto pair = namedValueKeys().constFind(it.key().toLower());
        // The name field's value is checked case-insensitively. For example, with the pair
        // ("field", "value") and the secret key "password", the map {"Field": "Password", "Value":
        // "x"} yields "Value".
        if (pair == namedValueKeys().cend() || !isSecretKey(it.value().toString()))
            continue;
        for (auto value = map.cbegin(); value != map.cend(); ++value) {
            if (value.key().toLower() == *pair)
                return value.key();
        }
    }
    return {};
}

QVariant redactedValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
        // Nested maps go through the full redactedForLog, so their own secret keys and named-value
        // pairs count too.
        return redactedForLog(value.toMap());
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant &item : value.toList())
            list << redactedValue(item);
        return list;
    }
    case QMetaType::QString:
        return looksLikeIdentityNumber(value.toString()) ? QVariant(kRedacted) : value;
    default:
        return value;
    }
}

} // namespace

void addSecretLogKeys(const QStringList &keys)
{
    for (const QString &key : keys)
        secretKeys().insert(key.toLower());
}

void addSecretNamedValueKeys(const QString &nameKey, const QString &valueKey)
{
    namedValueKeys().insert(nameKey.toLower(), valueKey.toLower());
}

bool looksLikeIdentityNumber(const QString &text)
{
    // The anchors require the whole text to match. So 15 digits, or 17 digits followed by a digit,
    // X or x, match; a run of 16 or 19 digits does not.
    static const QRegularExpression pattern(QStringLiteral("\\A(?:[0-9]{17}[0-9Xx]|[0-9]{15})\\z"));
    return pattern.match(text).hasMatch();
}

QVariantMap redactedForLog(const QVariantMap &map)
{
    const QString secretValueKey = secretNamedValueKey(map);
    QVariantMap copy;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // The comparison is exact here because secretNamedValueKey returns the key in the map's
        // own spelling.
        const bool secret = isSecretKey(it.key()) || (!secretValueKey.isEmpty() && it.key() == secretValueKey);
        copy.insert(it.key(), secret ? QVariant(kRedacted) : redactedValue(it.value()));
    }
    return copy;
}

QString redactedJson(const QVariantMap &map)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject::fromVariantMap(redactedForLog(map))).toJson(QJsonDocument::Compact));
}

} // namespace kit
