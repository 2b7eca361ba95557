#include "standin/RequestLog.h"

#include "kit/core/Log.h"
#include "kit/core/LogLine.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace standin {
namespace {

const QString kHidden = QStringLiteral("***");

// An identity number among other words: 15 digits, or 17 and a check character, blanks allowed between them.
QString identityNumbersHidden(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("(?<![0-9A-Za-z])[0-9](?:\\s*[0-9]){16}\\s*[0-9Xx](?![0-9A-Za-z])"
                       "|(?<![0-9A-Za-z])[0-9](?:\\s*[0-9]){14}(?![0-9A-Za-z])"));
    QString hidden = text;
    return hidden.replace(number, kHidden);
}

QVariant withoutIdentityNumbers(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            it.value() = withoutIdentityNumbers(it.value());
        return map;
    }
    case QMetaType::QVariantList: {
        QVariantList list = value.toList();
        for (QVariant &item : list)
            item = withoutIdentityNumbers(item);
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

} // namespace

QVariantMap redactedRequest(const QVariantMap &fields)
{
    QVariantMap shown = withoutIdentityNumbers(fields).toMap();
    // A profile edit sends the changed field's value (a phone, say) under `field_value`.
    const QString valueKey = QStringLiteral("field_value");
    const QString named = fields.value(QStringLiteral("field_name")).toString();
    if (shown.contains(valueKey) && !named.isEmpty())
        shown.insert(valueKey, kit::redactedForLog({{named, shown.value(valueKey)}}).value(named));
    return kit::redactedForLog(shown);
}

QString requestLogLine(const QVariantMap &fields)
{
    return kit::cutLogLine(QJsonDocument::fromVariant(redactedRequest(fields)).toJson(QJsonDocument::Compact));
}

} // namespace standin
