#include "standin/RequestLog.h"

#include "kit/core/Log.h"
#include "kit/core/LogLine.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

namespace standin {
namespace {

const QString kHidden = QStringLiteral("***");

// Secret to this log besides the keys the server hands kit core: phones, positions, the name on a certificate.
// Kept here rather than handed over: a test runs the app in the same process, whose log keeps to its own keys.
bool isOwnSecretKey(const QString &key)
{
    static const QSet<QString> keys
        = {QStringLiteral("longitude"), QStringLiteral("user_logid"), QStringLiteral("mobile"),
           QStringLiteral("car_tel"), QStringLiteral("card_name")};
    return keys.contains(key.toLower());
}

// An identity number among other words: 15 digits, or 17 and a check character, blanks allowed between them.
QString identityNumbersHidden(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("(?<![0-9A-Za-z])[0-9](?:\\s*[0-9]){16}\\s*[0-9Xx](?![0-9A-Za-z])"
                       "|(?<![0-9A-Za-z])[0-9](?:\\s*[0-9]){14}(?![0-9A-Za-z])"));
    QString hidden = text;
    return hidden.replace(number, kHidden);
}

// `value` with the own secret keys' values and identity numbers hidden, in nested objects and lists too.
QVariant ownSecretsHidden(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            it.value() = isOwnSecretKey(it.key()) ? QVariant(kHidden) : ownSecretsHidden(it.value());
        return map;
    }
    case QMetaType::QVariantList: {
        QVariantList list = value.toList();
        for (QVariant &item : list)
            item = ownSecretsHidden(item);
        return list;
    }
    case QMetaType::QString:
        return identityNumbersHidden(value.toString());
    case QMetaType::LongLong: // a whole JSON number
        return kit::looksLikeIdentityNumber(value.toString()) ? QVariant(kHidden) : value;
    default:
        return value;
    }
}

QVariantMap redacted(const QVariantMap &map) { return kit::redactedForLog(ownSecretsHidden(map).toMap()); }

} // namespace

QVariantMap redactedRequest(const QVariantMap &fields)
{
    QVariantMap shown = fields;
    // A profile edit sends the changed field's value (a phone, say) under `field_value`: hidden as that field.
    const QString valueKey = QStringLiteral("field_value");
    const QString named = fields.value(QStringLiteral("field_name")).toString();
    if (shown.contains(valueKey) && !named.isEmpty())
        shown.insert(valueKey, redacted({{named, shown.value(valueKey)}}).value(named));
    return redacted(shown);
}

QString requestLogLine(const QVariantMap &fields)
{
    return kit::cutLogLine(QJsonDocument::fromVariant(redactedRequest(fields)).toJson(QJsonDocument::Compact));
}

} // namespace standin
