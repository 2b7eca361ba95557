#include "standin/GoodsQuery.h"

namespace standin {
namespace {

double number(const QVariantMap &offer, const char *key) { return offer.value(QLatin1String(key)).toDouble(); }

} // namespace

std::variant<GoodsQuery, QString> GoodsQuery::read(const ActionRequest &request)
{
    GoodsQuery query;
    if (const auto refusal = query.readCommon(request, kCursorKey))
        return *refusal;
    query.startRegion = request.text(QStringLiteral("custom_city"));
    query.endRegion = request.text(QStringLiteral("receiver_city"));
    query.variety = request.text(QStringLiteral("goods_variety"));
    query.type = request.text(QStringLiteral("goods_type"));
    for (const auto &[key, target] : {std::pair{"goods_weight", &query.weight}, {"goods_volume", &query.volume}}) {
        const QString text = request.text(QLatin1String(key));
        if (text.isEmpty())
            continue;
        *target = readRange(text);
        if (!*target)
            return badFilterMessage();
    }
    const QString days = request.text(QStringLiteral("time"));
    if (!days.isEmpty()) {
        bool ok = false;
        query.maxAgeDays = days.toInt(&ok);
        if (!ok || *query.maxAgeDays <= 0)
            return badFilterMessage();
    }
    return query;
}

bool GoodsQuery::accepts(const QVariantMap &offer, qint64 nowSeconds) const
{
    if (!withinRadius(offer))
        return false;
    if (maxAgeDays && offer.value(QStringLiteral("created_ts")).toLongLong() < nowSeconds - *maxAgeDays * 86400LL)
        return false;
    return inRegion(offer.value(QStringLiteral("custom_city")).toString(), startRegion)
           && inRegion(offer.value(QStringLiteral("receiver_city")).toString(), endRegion)
           && (variety.isEmpty() || offer.value(QStringLiteral("goods_variety")).toString() == variety)
           && (type.isEmpty() || offer.value(QStringLiteral("goods_type")).toString() == type)
           && inRange(weight, number(offer, "goods_weight")) && inRange(volume, number(offer, "goods_volume"));
}

} // namespace standin
