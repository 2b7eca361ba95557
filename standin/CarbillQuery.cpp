#include "standin/CarbillQuery.h"

#include "standin/MarketRows.h"

#include <QRegularExpression>

namespace standin {
namespace {

// "浙江省 杭州市" and "浙江省,杭州市" name the same region.
QString commaSeparated(const QString &region)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    return region.split(separators, Qt::SkipEmptyParts).join(QLatin1Char(','));
}

// The codes of `cert`: an array of texts, or one text for a single code; nothing for any other shape.
std::optional<QStringList> certCodes(const QVariant &cert)
{
    if (!cert.isValid() || cert.isNull())
        return QStringList();
    if (cert.typeId() == QMetaType::QString)
        return cert.toString().isEmpty() ? QStringList() : QStringList{cert.toString()};
    if (cert.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QStringList codes;
    for (const QVariant &code : cert.toList()) {
        if (code.typeId() != QMetaType::QString)
            return std::nullopt;
        codes << code.toString();
    }
    return codes;
}

} // namespace

std::variant<CarbillQuery, QString> CarbillQuery::read(const ActionRequest &request)
{
    CarbillQuery query;
    if (const auto refusal = query.readCommon(request, kCursorKey))
        return *refusal;
    query.startRegion = commaSeparated(request.text(QStringLiteral("custom_city")));
    query.endRegion = commaSeparated(request.text(QStringLiteral("receiver_city")));
    query.carType = request.text(QStringLiteral("car_type"));
    query.driverType = request.text(QStringLiteral("driver_type"));
    for (const auto &[key, target] : {std::pair{"car_length", &query.length}, {"car_weight", &query.weight}}) {
        const QString text = request.text(QLatin1String(key));
        if (text.isEmpty())
            continue;
        *target = readRange(text);
        if (!*target)
            return badFilterMessage();
    }
    const auto certs = certCodes(request.fields.value(QStringLiteral("cert")));
    if (!certs)
        return badFilterMessage();
    query.certs = *certs;
    return query;
}

bool CarbillQuery::accepts(const QVariantMap &offer) const
{
    if (!withinRadius(offer))
        return false;
    const QVariantList offered = wireArray(offer.value(QStringLiteral("cert")));
    for (const QString &code : certs)
        if (!offered.contains(code))
            return false;
    return inRegion(commaSeparated(offer.value(QStringLiteral("custom_city")).toString()), startRegion)
           && inRegion(commaSeparated(offer.value(QStringLiteral("receiver_city")).toString()), endRegion)
           && (carType.isEmpty() || offer.value(QStringLiteral("car_type")).toString() == carType)
           && (driverType.isEmpty() || offer.value(QStringLiteral("driver_type")).toString() == driverType)
           && inRange(length, offer.value(QStringLiteral("car_length")).toDouble())
           && inRange(weight, offer.value(QStringLiteral("car_weight")).toDouble());
}

} // namespace standin
