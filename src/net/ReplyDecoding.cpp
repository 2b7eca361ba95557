/*
 * Turns reply bodies into QVariant values and log lines: changeDataToDic parses JSON, and
 * replyForLog redacts a decoded map or list before cutting it to the log limit.
 */
#include "net/ReplyDecoding.h"

#include "kit/core/Log.h"
#include "kit/core/LogLine.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace {

QVariant redactedReply(const QVariant &decoded)
{
    const QString statusKey = QStringLiteral("code");
    if (decoded.typeId() == QMetaType::QVariantMap) {
        const QVariantMap reply = decoded.toMap();
        QVariantMap shown = kit::redactedForLog(reply);
        // Put back after redaction so the envelope's status stays readable.
        if (reply.contains(statusKey))
            shown.insert(statusKey, reply.value(statusKey));
        return shown;
    }
    // A top-level list is redacted as the value of a wrapping map.
    const QString wrapKey = QStringLiteral("list");
    // Example: a top-level array is redacted as the value under "list" of a one-key map, then
    // unwrapped.
    return kit::redactedForLog({{wrapKey, decoded}}).value(wrapKey);
}

} // namespace

QVariant changeDataToDic(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // Any parse error yields an invalid QVariant rather than a partial value.
    if (error.error != QJsonParseError::NoError)
        return {};
    return document.toVariant();
}

QVariant changeDataToArray(const QByteArray &data) { return changeDataToDic(data); }

QString replyForLog(const QVariant &decoded)
{
    // An invalid value from a body that was not JSON is not serialised.
    if (decoded.typeId() != QMetaType::QVariantMap && decoded.typeId() != QMetaType::QVariantList)
        return QStringLiteral("(not JSON)");
    return kit::cutLogLine(QJsonDocument::fromVariant(redactedReply(decoded)).toJson(QJsonDocument::Compact));
}
