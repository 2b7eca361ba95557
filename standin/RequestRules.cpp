#include "standin/RequestRules.h"

#include <QRegularExpression>

namespace standin {
namespace {

qsizetype mostCharsOf(const QString &key)
{
    return key == QLatin1String("consult_content") ? kMostMessageChars : kMostTextChars;
}

// The refusal for the first text under `key` (itself, or inside it) that breaks a rule.
std::optional<ActionResult> refusedValue(const QString &key, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantList:
        for (const QVariant &item : value.toList())
            if (auto refusal = refusedValue(key, item))
                return refusal;
        return std::nullopt;
    case QMetaType::QVariantMap:
        return refusedTexts(value.toMap());
    case QMetaType::QString: {
        const QString text = value.toString();
        // The JSON parser keeps a lone surrogate; stored and sent back, it would turn into another character.
        if (!QStringView(text).isValidUtf16())
            return ActionResult::refused(QStringLiteral("%1含有无效字符").arg(key));
        const qsizetype most = mostCharsOf(key);
        if (text.size() > most)
            return ActionResult::refused(QStringLiteral("%1太长：最多%2个字").arg(key).arg(most));
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<ActionResult> refusedTexts(const QVariantMap &fields)
{
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        if (auto refusal = refusedValue(it.key(), it.value()))
            return refusal;
    return std::nullopt;
}

bool isPlainNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("\\A\\s*[0-9]+(?:\\.[0-9]+)?\\s*\\z"));
    return number.match(text).hasMatch();
}

std::optional<ActionResult> refusedUnlessNumber(const QString &key, const QString &value)
{
    if (isPlainNumber(value))
        return std::nullopt;
    return ActionResult::refused(QStringLiteral("%1应为数字").arg(key));
}

bool isBlankText(const QString &text)
{
    const QList<uint> codePoints = text.toUcs4();
    return std::all_of(codePoints.cbegin(), codePoints.cend(), [](uint codePoint) {
        return QChar::isSpace(codePoint) || QChar::category(codePoint) == QChar::Other_Format;
    });
}

} // namespace standin
