#include "standin/CarbillQuery.h"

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

QStringList CarbillQuery::filteredColumns()
{
    return {QStringLiteral("custom_city"), QStringLiteral("receiver_city"), QStringLiteral("car_type"),
            QStringLiteral("driver_type"), QStringLiteral("car_length"),    QStringLiteral("car_weight"),
            QStringLiteral("cert")};
}

SqlFilter CarbillQuery::filter() const
{
    SqlFilter filter;
    // Each chosen code among the texts of the offer's JSON array (anything else holds none). A code of letters and
    // digits stands quoted in the stored text: looking for that first spares reading most arrays (the empty text
    // that stands for any other code is in every text).
    static const QRegularExpression plain(QStringLiteral("\\A[A-Za-z0-9]+\\z"));
    for (const QString &code : certs) {
        const QString quoted
            = plain.match(code).hasMatch() ? QLatin1Char('"') + code + QLatin1Char('"') : QStringLiteral("");
        filter.add(QStringLiteral("CASE WHEN instr(cert, ?) = 0 THEN 0 WHEN json_valid(cert) THEN EXISTS (SELECT 1"
                                  " FROM json_each(cert) WHERE typeof(key) = 'integer' AND type = 'text' AND value = ?)"
                                  " ELSE 0 END"),
                   {quoted, code});
    }
    // The stored regions are written comma-separated (as the seeds write them): only the asked one is rewritten.
    addRegion(filter, QStringLiteral("custom_city"), startRegion);
    addRegion(filter, QStringLiteral("receiver_city"), endRegion);
    addEqual(filter, QStringLiteral("car_type"), carType);
    addEqual(filter, QStringLiteral("driver_type"), driverType);
    addRange(filter, QStringLiteral("car_length"), length);
    addRange(filter, QStringLiteral("car_weight"), weight);
    return filter;
}

} // namespace standin
