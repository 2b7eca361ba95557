#include "net/ReplyDecoding.h"

#include "kit/core/Log.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace {

QVariant redactedReply(const QVariant &decoded)
{
    const QString statusKey = QStringLiteral("code");
    if (decoded.typeId() == QMetaType::QVariantMap) {
        const QVariantMap reply = decoded.toMap();
        QVariantMap shown = kit::redactedForLog(reply);
        if (reply.contains(statusKey))
            shown.insert(statusKey, reply.value(statusKey));
        return shown;
    }
    // A top-level list is redacted as the value of a wrapping map.
    const QString wrapKey = QStringLiteral("list");
    return kit::redactedForLog({{wrapKey, decoded}}).value(wrapKey);
}

} // namespace

QVariant changeDataToDic(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return {};
    return document.toVariant();
}

QVariant changeDataToArray(const QByteArray &data) { return changeDataToDic(data); }

QString replyForLog(const QVariant &decoded)
{
    if (decoded.typeId() != QMetaType::QVariantMap && decoded.typeId() != QMetaType::QVariantList)
        return QStringLiteral("(not JSON)");
    const QByteArray line = QJsonDocument::fromVariant(redactedReply(decoded)).toJson(QJsonDocument::Compact);
    if (line.size() <= kReplyLogLimit)
        return QString::fromUtf8(line);
    // A huge page would fill the log; a character cut in two is left out.
    QString head = QString::fromUtf8(line.left(kReplyLogLimit));
    if (head.endsWith(QChar::ReplacementCharacter))
        head.chop(1);
    return QStringLiteral("%1… (%2 bytes in all)").arg(head).arg(line.size());
}
