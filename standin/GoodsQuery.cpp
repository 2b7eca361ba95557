#include "standin/GoodsQuery.h"

#include "standin/Geocoder.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

const int kPageSize = 10;
const QString kBadFilter = QStringLiteral("筛选条件有误");

std::optional<double> positiveNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

// "lo-hi" with 0 <= lo < hi.
std::optional<GoodsQuery::Range> range(const QString &text)
{
    const QStringList bounds = text.split(QLatin1Char('-'));
    if (bounds.size() != 2)
        return std::nullopt;
    bool lowOk = false;
    bool highOk = false;
    const double low = bounds.at(0).toDouble(&lowOk);
    const double high = bounds.at(1).toDouble(&highOk);
    if (!lowOk || !highOk || !std::isfinite(high) || low < 0 || low >= high)
        return std::nullopt;
    return GoodsQuery::Range{low, high};
}

// The region "浙江省,杭州市,西湖区" lies in "浙江省" and "浙江省,杭州市", not in "浙江".
bool inRegion(const QString &region, const QString &prefix)
{
    return prefix.isEmpty() || region == prefix || region.startsWith(prefix + QLatin1Char(','));
}

// Upper bound included: "1吨以下" holds an offer of one tonne.
bool inRange(const std::optional<GoodsQuery::Range> &range, double value)
{
    return !range || (value > range->low && value <= range->high) || (range->low == 0 && value == 0);
}

double number(const QVariantMap &offer, const char *key)
{
    return offer.value(QLatin1String(key)).toDouble();
}

bool isSortField(const QString &field)
{
    return field.isEmpty() || field == QLatin1String("line_id") || field == QLatin1String("comment_score")
           || field == QLatin1String("concern_count");
}

} // namespace

double distanceKm(double latitude1, double longitude1, double latitude2, double longitude2)
{
    const auto radians = [](double degrees) { return degrees * M_PI / 180.0; };
    const double dLat = radians(latitude2 - latitude1);
    const double dLon = radians(longitude2 - longitude1);
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
                     + std::cos(radians(latitude1)) * std::cos(radians(latitude2)) * std::sin(dLon / 2)
                           * std::sin(dLon / 2);
    return 6371.0 * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

std::variant<GoodsQuery, QString> GoodsQuery::read(const ActionRequest &request)
{
    GoodsQuery query;
    const auto latitude = parseCoordinate(request.text(QStringLiteral("latitude")), 90);
    const auto longitude = parseCoordinate(request.text(QStringLiteral("logintude")), 180);
    if (latitude && longitude)
        query.position = qMakePair(*latitude, *longitude);
    const QString radius = request.text(QStringLiteral("distance"));
    if (!radius.isEmpty()) {
        query.radiusKm = positiveNumber(radius);
        if (!query.radiusKm)
            return kBadFilter;
    }
    query.startRegion = request.text(QStringLiteral("custom_city"));
    query.endRegion = request.text(QStringLiteral("receiver_city"));
    query.variety = request.text(QStringLiteral("goods_variety"));
    query.type = request.text(QStringLiteral("goods_type"));
    for (const auto &[key, target] : {std::pair{"goods_weight", &query.weight}, {"goods_volume", &query.volume}}) {
        const QString text = request.text(QLatin1String(key));
        if (text.isEmpty())
            continue;
        *target = range(text);
        if (!*target)
            return kBadFilter;
    }
    const QString days = request.text(QStringLiteral("time"));
    if (!days.isEmpty()) {
        bool ok = false;
        query.maxAgeDays = days.toInt(&ok);
        if (!ok || *query.maxAgeDays <= 0)
            return kBadFilter;
    }
    query.sortField = request.text(QStringLiteral("sort_field"));
    if (!isSortField(query.sortField))
        return QStringLiteral("排序方式有误");
    query.page = std::max(1, request.text(QStringLiteral("page")).toInt());
    if (request.text(QStringLiteral("action")) == QLatin1String("next"))
        query.afterOrderNo = request.text(QStringLiteral("order_no"));
    return query;
}

bool GoodsQuery::accepts(const QVariantMap &offer, qint64 nowSeconds) const
{
    if (radiusKm && position
        && distanceKm(position->first, position->second, number(offer, "latitude"), number(offer, "longitude"))
               > *radiusKm)
        return false;
    if (maxAgeDays && offer.value(QStringLiteral("created_ts")).toLongLong() < nowSeconds - *maxAgeDays * 86400LL)
        return false;
    return inRegion(offer.value(QStringLiteral("custom_city")).toString(), startRegion)
           && inRegion(offer.value(QStringLiteral("receiver_city")).toString(), endRegion)
           && (variety.isEmpty() || offer.value(QStringLiteral("goods_variety")).toString() == variety)
           && (type.isEmpty() || offer.value(QStringLiteral("goods_type")).toString() == type)
           && inRange(weight, number(offer, "goods_weight")) && inRange(volume, number(offer, "goods_volume"));
}

void GoodsQuery::sort(QVariantList &offers) const
{
    // The smart order puts the nearest first when the driver's position is known, else the newest.
    const bool byDistance = sortField.isEmpty() && position;
    const auto key = [&](const QVariantMap &offer) -> double {
        if (byDistance)
            return distanceKm(position->first, position->second, number(offer, "latitude"), number(offer, "longitude"));
        if (sortField == QLatin1String("comment_score") || sortField == QLatin1String("concern_count"))
            return -number(offer, sortField == QLatin1String("comment_score") ? "comment_score" : "concern_count");
        return -number(offer, "created_ts");
    };
    std::stable_sort(offers.begin(), offers.end(), [&](const QVariant &a, const QVariant &b) {
        const double keyA = key(a.toMap());
        const double keyB = key(b.toMap());
        if (keyA != keyB)
            return keyA < keyB;
        return a.toMap().value(QStringLiteral("seq")).toLongLong() > b.toMap().value(QStringLiteral("seq")).toLongLong();
    });
}

QVariantList GoodsQuery::pageOf(const QVariantList &sorted) const
{
    qsizetype start = qsizetype(page - 1) * kPageSize;
    if (!afterOrderNo.isEmpty()) {
        const auto cursor = std::find_if(sorted.cbegin(), sorted.cend(), [&](const QVariant &offer) {
            return offer.toMap().value(QStringLiteral("order_no")).toString() == afterOrderNo;
        });
        start = cursor == sorted.cend() ? sorted.size() : (cursor - sorted.cbegin()) + 1;
    }
    return sorted.mid(start, kPageSize);
}

} // namespace standin
