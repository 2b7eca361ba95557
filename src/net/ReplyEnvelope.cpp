#include "net/ReplyEnvelope.h"

#include "net/ReplyDecoding.h"

#include <QVariantMap>

#include <cmath>
#include <limits>
#include <optional>

namespace {

int clampedToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

// The integer at the start of `text`, after any leading white space: "1" and " 1.0" give 1,
// "abc" gives 0, a number too large for an int gives the nearest int.
int leadingInteger(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    double value = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i)
        value = std::min(value * 10 + text.at(i).digitValue(), 1e10);
    return clampedToInt(negative ? -value : value);
}

// The code of an envelope, or no value when `code` has a type no action answers with.
std::optional<int> readCode(const QVariantMap &envelope)
{
    const auto found = envelope.constFind(QStringLiteral("code"));
    if (found == envelope.cend())
        return 0;
    if (isJsonNumber(*found))
        return clampedToInt(found->toDouble());
    if (found->typeId() == QMetaType::QString)
        return leadingInteger(found->toString());
    return std::nullopt;
}

bool isResultType(const QVariant &result)
{
    const int type = result.typeId();
    return type == QMetaType::QVariantMap || type == QMetaType::QVariantList || type == QMetaType::QString;
}

} // namespace

bool isJsonNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

ReplyEnvelope::ReplyEnvelope(const QVariant &decoded) : m_decoded(decoded)
{
    if (decoded.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap envelope = decoded.toMap();
    const std::optional<int> code = readCode(envelope);
    if (!code)
        return;
    m_code = *code;
    // A result of another kind leaves `code` standing: a screen that reads only `code` acts on it,
    // and a reader of `result` finds none.
    const auto result = envelope.constFind(QStringLiteral("result"));
    if (result != envelope.cend() && isResultType(*result))
        m_result = *result;
}

ReplyEnvelope ReplyEnvelope::fromData(const QByteArray &data) { return ReplyEnvelope(changeDataToDic(data)); }

bool ReplyEnvelope::resultIsText() const { return m_result.typeId() == QMetaType::QString; }

QString ReplyEnvelope::resultText() const { return resultIsText() ? m_result.toString() : QString(); }

std::optional<QString> ReplyEnvelope::messageText() const
{
    const QVariant result = resultIsText() ? m_result : m_decoded.toMap().value(QStringLiteral("result"));
    if (result.typeId() != QMetaType::QString)
        return std::nullopt;
    return result.toString();
}

QVariantMap ReplyEnvelope::resultMap() const
{
    return m_result.typeId() == QMetaType::QVariantMap ? m_result.toMap() : QVariantMap();
}

QVariantList ReplyEnvelope::resultList() const
{
    return m_result.typeId() == QMetaType::QVariantList ? m_result.toList() : QVariantList();
}
