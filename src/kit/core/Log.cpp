#include "kit/core/Log.h"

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

bool isSecretKey(const QString &key)
{
    static const QSet<QString> secretKeys
        = {QStringLiteral("password"), QStringLiteral("new_password"), QStringLiteral("code"),
           QStringLiteral("old_password"), QStringLiteral("pay_password"), QStringLiteral("user_no"),
           QStringLiteral("user_id"),
           // The market lists send the user number as `account`, and the driver's position.
           QStringLiteral("account"), QStringLiteral("latitude"), QStringLiteral("logintude")};
    return secretKeys.contains(key.toLower()); // "PASSWORD" is as secret as "password"
}

QVariant redactedValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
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

bool looksLikeIdentityNumber(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("\\A(?:[0-9]{17}[0-9Xx]|[0-9]{15})\\z"));
    return pattern.match(text).hasMatch();
}

QVariantMap redactedForLog(const QVariantMap &map)
{
    QVariantMap copy;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        copy.insert(it.key(), isSecretKey(it.key()) ? QVariant(kRedacted) : redactedValue(it.value()));
    return copy;
}

QString redactedJson(const QVariantMap &map)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject::fromVariantMap(redactedForLog(map))).toJson(QJsonDocument::Compact));
}

} // namespace kit
