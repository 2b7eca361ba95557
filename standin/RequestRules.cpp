#include "standin/RequestRules.h"

#include "standin/FieldWords.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextBoundaryFinder>

namespace standin {
namespace {

// However many marks a character carries, a text of more UTF-16 units than this many per character is refused: a
// single letter with a megabyte of accents would otherwise count as one.
constexpr qsizetype kMostUnitsPerChar = 16;

qsizetype mostCharsOf(const QString &key)
{
    return key == QLatin1String("consult_content") ? kMostMessageChars : kMostTextChars;
}

// A lone surrogate would turn into another character once stored and sent back; SQLite takes a leading U+FEFF
// (or U+FFFE) for the byte order of the text and drops it (or swaps every byte behind it). A text that shows
// nothing anyway is left to the action that needs a value, to be refused as blank.
bool isStorableText(const QString &text)
{
    if (!QStringView(text).isValidUtf16())
        return false;
    const bool byteOrderFirst = text.startsWith(QChar(0xFEFF)) || text.startsWith(QChar(0xFFFE));
    return !byteOrderFirst || isBlankText(text);
}

// The refusal for the first text under `key` (itself, or inside it) that breaks a rule, naming it by `word`.
std::optional<ActionResult> refusedValue(const QString &key, const QString &word, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantList:
        for (const QVariant &item : value.toList())
            if (auto refusal = refusedValue(key, word, item))
                return refusal;
        return std::nullopt;
    case QMetaType::QVariantMap:
        return refusedTexts(value.toMap());
    case QMetaType::QString: {
        const QString text = value.toString();
        if (!isStorableText(text))
            return ActionResult::refused(QStringLiteral("%1含有无效字符").arg(word));
        const qsizetype most = mostCharsOf(key);
        // No text holds more characters than UTF-16 units: only a longer one is counted.
        if (text.size() > most && (text.size() > most * kMostUnitsPerChar || characterCount(text, most) > most))
            return ActionResult::refused(QStringLiteral("%1太长：最多%2个字").arg(word).arg(most));
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// What draws nothing though its category says otherwise: the Hangul fillers, the blank braille pattern, the
// ideographic half fill space and the stand-in for an object the text does not hold.
bool isFiller(char32_t codePoint)
{
    static const QSet<char32_t> fillers = {0x115F, 0x1160, 0x3164, 0xFFA0, 0x2800, 0x303F, 0xFFFC};
    return fillers.contains(codePoint);
}

// Where the emoji that Unicode adds each year come: one this Qt's tables do not know yet still shows on a phone.
bool isEmojiToCome(char32_t codePoint) { return codePoint >= 0x1F000 && codePoint <= 0x1FAFF; }

bool drawsNothing(char32_t codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Mark_NonSpacing: // a mark draws only on a base: a text of marks alone shows nothing
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_PrivateUse: // no glyph a reader knows
        return true;
    case QChar::Other_NotAssigned: // unassigned, or a noncharacter such as U+FFFF
        return !isEmojiToCome(codePoint);
    default:
        return isFiller(codePoint);
    }
}

} // namespace

qsizetype characterCount(const QString &text, qsizetype most)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (count <= most && characters.toNextBoundary() != -1)
        ++count;
    return count;
}

std::optional<ActionResult> refusedTexts(const QVariantMap &fields)
{
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!isStorableText(it.key()))
            return ActionResult::refused(QStringLiteral("字段名含有无效字符"));
        if (auto refusal = refusedValue(it.key(), fieldInWords(fields, it.key()), it.value()))
            return refusal;
    }
    return std::nullopt;
}

std::optional<ActionResult> refusedUnlessNumber(const QString &key, const QString &value)
{
    static const QRegularExpression plain(QStringLiteral("\\A(0|[1-9][0-9]*)(?:\\.[0-9]{1,3})?\\z"));
    static const QRegularExpression zero(QStringLiteral("\\A0(?:\\.0+)?\\z"));
    constexpr qsizetype kMostWholeDigits = 3; // below 1,000
    const QRegularExpressionMatch match = plain.match(value);
    if (!match.hasMatch())
        return ActionResult::refused(QStringLiteral("%1应为数字").arg(keyInWords(key)));
    if (match.capturedLength(1) > kMostWholeDigits)
        return ActionResult::refused(QStringLiteral("%1应小于1000").arg(keyInWords(key)));
    if (key != QLatin1String("car_volume") && zero.match(value).hasMatch())
        return ActionResult::refused(QStringLiteral("%1应大于0").arg(keyInWords(key)));
    return std::nullopt;
}

bool isBlankText(const QString &text)
{
    const QList<uint> codePoints = text.toUcs4();
    return std::all_of(codePoints.cbegin(), codePoints.cend(), [](uint codePoint) { return drawsNothing(codePoint); });
}

} // namespace standin
