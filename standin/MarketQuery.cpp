#include "standin/MarketQuery.h"

#include "standin/Geocoder.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace standin {
namespace {

const int kPageSize = 10;

std::optional<double> positiveNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

double number(const QVariantMap &row, const char *key) { return row.value(QLatin1String(key)).toDouble(); }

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
    const double a
        = std::sin(dLat / 2) * std::sin(dLat / 2)
          + std::cos(radians(latitude1)) * std::cos(radians(latitude2)) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 6371.0 * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

std::optional<MarketQuery::Range> readRange(const QString &text)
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
    return MarketQuery::Range{low, high};
}

bool inRange(const std::optional<MarketQuery::Range> &range, double value)
{
    return !range || (value > range->low && value <= range->high) || (range->low == 0 && value == 0);
}

bool inRegion(const QString &region, const QString &prefix)
{
    return prefix.isEmpty() || region == prefix || region.startsWith(prefix + QLatin1Char(','));
}

QString badFilterMessage() { return QStringLiteral("筛选条件有误"); }

std::optional<QString> MarketQuery::readCommon(const ActionRequest &request, const QString &cursorKey)
{
    const QString latitudeText = request.text(QStringLiteral("latitude"));
    const QString longitudeText = request.text(QStringLiteral("logintude"));
    const auto latitude = parseCoordinate(latitudeText, 90);
    const auto longitude = parseCoordinate(longitudeText, 180);
    if ((!latitudeText.isEmpty() && !latitude) || (!longitudeText.isEmpty() && !longitude))
        return QStringLiteral("位置信息有误");
    if (latitude && longitude)
        position = qMakePair(*latitude, *longitude);
    const QString radius = request.text(QStringLiteral("distance"));
    if (!radius.isEmpty()) {
        radiusKm = positiveNumber(radius);
        if (!radiusKm)
            return badFilterMessage();
    }
    sortField = request.text(QStringLiteral("sort_field"));
    if (!isSortField(sortField))
        return QStringLiteral("排序方式有误");
    const std::optional<Page> asked = readPage(request, kPageSize);
    if (!asked)
        return badPageMessage();
    page = *asked;
    if (request.text(QStringLiteral("action")) == QLatin1String("next"))
        after = request.text(cursorKey);
    return std::nullopt;
}

std::optional<double> MarketQuery::kmTo(const QVariantMap &row) const
{
    if (!position)
        return std::nullopt;
    return distanceKm(position->first, position->second, number(row, "latitude"), number(row, "longitude"));
}

bool MarketQuery::withinRadius(const QVariantMap &row) const
{
    return !radiusKm || !position || *kmTo(row) <= *radiusKm;
}

void MarketQuery::sort(QVariantList &rows) const
{
    // The smart order puts the nearest first when the driver's position is known, else the newest.
    const bool byDistance = sortField.isEmpty() && position;
    const auto key = [&](const QVariantMap &row) -> double {
        if (byDistance)
            return *kmTo(row);
        if (sortField == QLatin1String("comment_score") || sortField == QLatin1String("concern_count"))
            return -number(row, sortField == QLatin1String("comment_score") ? "comment_score" : "concern_count");
        return -number(row, "created_ts");
    };
    // Each row's key is read once: decoding both rows at every comparison made long lists slow.
    struct Keyed
    {
        double key;
        qint64 seq;
        QVariant row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(rows.size()));
    for (QVariant &row : rows) {
        const QVariantMap fields = row.toMap();
        keyed.push_back({key(fields), fields.value(QStringLiteral("seq")).toLongLong(), std::move(row)});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        if (a.key != b.key)
            return a.key < b.key;
        return a.seq > b.seq;
    });
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i] = std::move(keyed[size_t(i)].row);
}

QVariantList MarketQuery::pageOf(const QVariantList &sorted, const QString &cursorKey) const
{
    if (after.isEmpty())
        return rowsOfPage(sorted, page);
    return rowsOfPage<QVariant>(sorted, page,
                                [&](const QVariant &row) { return row.toMap().value(cursorKey).toString() == after; });
}

} // namespace standin
