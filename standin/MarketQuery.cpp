#include "standin/MarketQuery.h"

#include "standin/Database.h"
#include "standin/Geocoder.h"

#include <QHash>
#include <QSqlQuery>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace standin {
namespace {

const int kPageSize = 10;
constexpr double kEarthRadiusKm = 6371.0;
// Farther than any two points of the globe are apart.
constexpr double kBeyondAnyKm = 20100;
// The nearest-first window reaches this far beyond the cursor (or the position), or an eighth of the cursor's
// distance, and grows until it holds the page: as far as the rows it held promise (a little more), at least
// twice and at most eight times as far.
constexpr double kFirstReachKm = 0.5;
constexpr double kReachGrowth = 8;
constexpr double kLeastReachGrowth = 2;
constexpr double kReachMargin = 1.2;
// A box is this many degrees wider than its circle, so that no rounding leaves a row of the circle out.
constexpr double kBoxMarginDegrees = 1e-5;

const QString kDistance = QStringLiteral("distance_km(?, ?, latitude, longitude)");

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

double distanceOf(const double *arguments)
{
    return distanceKm(arguments[0], arguments[1], arguments[2], arguments[3]);
}

QString placeholders(qsizetype count) { return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", ")); }

// The rows of `seqs`, in that order.
QList<QVariantMap> rowsOfSeqs(Database &db, const QString &table, const QString &selectList, const QList<qint64> &seqs)
{
    if (seqs.isEmpty())
        return {};
    QVariantList values;
    for (const qint64 seq : seqs)
        values << seq;
    QHash<qint64, QVariantMap> bySeq;
    for (const QVariantMap &row : db.rows(
             QStringLiteral("SELECT %1 FROM %2 WHERE seq IN (%3)").arg(selectList, table, placeholders(seqs.size())),
             values))
        bySeq.insert(row.value(QStringLiteral("seq")).toLongLong(), row);
    QList<QVariantMap> rows;
    for (const qint64 seq : seqs)
        rows << bySeq.value(seq);
    return rows;
}

} // namespace

void SqlFilter::add(const QString &condition, const QVariantList &bound)
{
    conditions << condition;
    values << bound;
}

void SqlFilter::add(const SqlFilter &more)
{
    conditions << more.conditions;
    values << more.values;
}

QString SqlFilter::where() const
{
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

QList<TableIndex> marketIndexes(const QStringList &filtered)
{
    const QString carried
        = (QStringList{QStringLiteral("latitude"), QStringLiteral("longitude"), QStringLiteral("created_ts")}
           + filtered)
              .join(QStringLiteral(", "));
    return {{QStringLiteral("by_created"), QStringLiteral("created_ts, seq, ") + carried},
            {QStringLiteral("by_score"), QStringLiteral("IFNULL(comment_score, 0), seq, comment_score, ") + carried},
            {QStringLiteral("by_concern"), QStringLiteral("IFNULL(concern_count, 0), seq, concern_count, ") + carried},
            {QStringLiteral("by_place"), QStringLiteral("IFNULL(latitude, 0), IFNULL(longitude, 0), ") + carried}};
}

void defineDistanceFunction(Database &db) { db.defineFunction("distance_km", 4, &distanceOf); }

double distanceKm(double latitude1, double longitude1, double latitude2, double longitude2)
{
    const auto radians = [](double degrees) { return degrees * M_PI / 180.0; };
    const double dLat = radians(latitude2 - latitude1);
    const double dLon = radians(longitude2 - longitude1);
    const double a
        = std::sin(dLat / 2) * std::sin(dLat / 2)
          + std::cos(radians(latitude1)) * std::cos(radians(latitude2)) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return kEarthRadiusKm * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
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

void addRange(SqlFilter &filter, const QString &column, const std::optional<MarketQuery::Range> &range)
{
    if (!range)
        return;
    // Above the lower bound, or from it when it is 0 (the upper bound is above 0 then).
    const QString condition = range->low == 0 ? QStringLiteral("IFNULL(%1, 0) >= ? AND IFNULL(%1, 0) <= ?")
                                              : QStringLiteral("IFNULL(%1, 0) > ? AND IFNULL(%1, 0) <= ?");
    filter.add(condition.arg(column), {range->low, range->high});
}

void addRegion(SqlFilter &filter, const QString &column, const QString &prefix)
{
    if (prefix.isEmpty())
        return;
    // The prefix itself or a region under it ("prefix,…"): both sort from the prefix to the prefix and "-", the
    // character after ",", which the index reads as one range; the rest of that range begins otherwise.
    filter.add(QStringLiteral("%1 >= ? AND %1 < ? AND (%1 = ? OR %1 >= ?)").arg(column),
               {prefix, prefix + QLatin1Char('-'), prefix, prefix + QLatin1Char(',')});
}

void addEqual(SqlFilter &filter, const QString &column, const QString &text)
{
    if (!text.isEmpty())
        filter.add(QStringLiteral("%1 = ?").arg(column), {text});
}

QString badFilterMessage() { return QStringLiteral("筛选条件有误"); }

std::optional<QString> MarketQuery::readCommon(const ActionRequest &request, const QString &cursorKey)
{
    this->cursorKey = cursorKey;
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

MarketQuery::Order MarketQuery::order() const
{
    // The smart order puts the nearest first when the driver's position is known, else the newest.
    if (sortField.isEmpty() && position)
        return {kDistance, {position->first, position->second}, false, QStringLiteral("by_place")};
    if (sortField == QLatin1String("comment_score"))
        return {QStringLiteral("IFNULL(comment_score, 0)"), {}, true, QStringLiteral("by_score")};
    if (sortField == QLatin1String("concern_count"))
        return {QStringLiteral("IFNULL(concern_count, 0)"), {}, true, QStringLiteral("by_concern")};
    return {QStringLiteral("created_ts"), {}, true, QStringLiteral("by_created")};
}

void MarketQuery::addBox(SqlFilter &filter, double km) const
{
    const auto [latitude, longitude] = *position;
    const double angle = km / kEarthRadiusKm;
    const double latitudeReach = qRadiansToDegrees(angle) + kBoxMarginDegrees;
    filter.add(QStringLiteral("IFNULL(latitude, 0) BETWEEN ? AND ?"),
               {latitude - latitudeReach, latitude + latitudeReach});
    // A circle that holds no pole spans these longitudes; one that holds a pole or crosses the 180th meridian
    // spans them all.
    if (latitude - latitudeReach > -90 && latitude + latitudeReach < 90) {
        const double longitudeReach
            = qRadiansToDegrees(std::asin(std::min(1.0, std::sin(angle) / std::cos(qDegreesToRadians(latitude)))))
              + kBoxMarginDegrees;
        if (longitude - longitudeReach >= -180 && longitude + longitudeReach <= 180)
            filter.add(QStringLiteral("IFNULL(longitude, 0) BETWEEN ? AND ?"),
                       {longitude - longitudeReach, longitude + longitudeReach});
    }
}

void MarketQuery::addWithin(SqlFilter &filter, double km) const
{
    addBox(filter, km);
    filter.add(kDistance + QStringLiteral(" <= ?"), {position->first, position->second, km});
}

std::optional<QVariant> MarketQuery::addAfterCursor(Database &db, const QString &table, const Order &order,
                                                    SqlFilter &filter) const
{
    SqlFilter atCursor = filter;
    atCursor.add(cursorKey + QStringLiteral(" = ?"), {after});
    const QVariantMap cursor
        = db.row(QStringLiteral("SELECT seq, %1 AS sort_key FROM %2%3").arg(order.key, table, atCursor.where()),
                 order.keyValues + atCursor.values);
    if (cursor.isEmpty())
        return std::nullopt;
    // After (key, seq) in the order: the key's bound alone lets the index seek there.
    const QVariant key = cursor.value(QStringLiteral("sort_key"));
    filter.add(QStringLiteral("%1 %2= ? AND (%1 %2 ? OR seq < ?)")
                   .arg(order.key, order.descending ? QStringLiteral("<") : QStringLiteral(">")),
               order.keyValues + QVariantList{key} + order.keyValues
                   + QVariantList{key, cursor.value(QStringLiteral("seq"))});
    return key;
}

QList<qint64> MarketQuery::pageSeqs(Database &db, const QString &table, const Order &order, const SqlFilter &filter,
                                    qint64 offset) const
{
    QList<qint64> seqs;
    for (const QVariantMap &row :
         db.rows(QStringLiteral("SELECT seq FROM %1 INDEXED BY %1_%2%3 ORDER BY %4 %5, seq DESC LIMIT ? OFFSET ?")
                     .arg(table, order.index, filter.where(), order.key,
                          order.descending ? QStringLiteral("DESC") : QStringLiteral("ASC")),
                 filter.values + order.keyValues + QVariantList{page.size, offset}))
        seqs << row.value(QStringLiteral("seq")).toLongLong();
    return seqs;
}

QList<qint64> MarketQuery::nearestSeqs(Database &db, const QString &table, const Order &order, const SqlFilter &filter,
                                       qint64 offset, double fromKm) const
{
    // Every row outside a window lies farther than every row inside: a window whose circle holds the whole page
    // holds exactly the rows the whole list would give it, in the same order, ahead of the rest of its box.
    // Each row is read once, as the first window that holds it grows; its distance is computed here and only
    // the page put in order (a deep page lies under thousands of rows).
    const double whole = radiusKm ? *radiusKm : kBeyondAnyKm;
    const qint64 wanted = offset > std::numeric_limits<qint64>::max() - page.size ? std::numeric_limits<qint64>::max()
                                                                                  : offset + page.size;
    std::vector<Nearby> rows;
    SqlFilter readBox; // what the windows before took in
    for (double step = std::max(kFirstReachKm, fromKm / kReachGrowth);;) {
        const double reach = fromKm + step;
        const bool windowed = reach < whole;
        SqlFilter window = filter;
        SqlFilter box;
        if (windowed)
            addBox(box, reach);
        window.add(box);
        if (!readBox.conditions.isEmpty())
            window.add(QStringLiteral("NOT (%1)").arg(readBox.conditions.join(QStringLiteral(" AND "))),
                       readBox.values);
        readNearby(db, table, order, window, rows);
        const auto within = std::count_if(rows.cbegin(), rows.cend(),
                                          [&](const Nearby &row) { return !windowed || row.km <= reach; });
        if (!windowed || qint64(within) >= wanted)
            return nearestPage(std::move(rows), offset, page.size);
        readBox = box;
        // Rows about as dense farther out: a window of twice the area holds about twice the rows.
        const double promised = within == 0 ? kReachGrowth : kReachMargin * std::sqrt(double(wanted) / double(within));
        step *= std::clamp(promised, kLeastReachGrowth, kReachGrowth);
    }
}

void MarketQuery::readNearby(Database &db, const QString &table, const Order &order, const SqlFilter &filter,
                             std::vector<Nearby> &rows) const
{
    const auto [latitude, longitude] = *position;
    db.forEachRow(QStringLiteral("SELECT seq, IFNULL(latitude, 0), IFNULL(longitude, 0) FROM %1 INDEXED BY %1_%2%3")
                      .arg(table, order.index, filter.where()),
                  filter.values, [&](const QSqlQuery &row) {
                      // The same function as the SQL one: the same distances, the same order.
                      rows.push_back({distanceKm(latitude, longitude, row.value(1).toDouble(), row.value(2).toDouble()),
                                      row.value(0).toLongLong()});
                  });
}

QList<qint64> MarketQuery::nearestPage(std::vector<Nearby> rows, qint64 offset, qint64 size)
{
    if (offset >= qint64(rows.size()))
        return {};
    // The nearest first, ties to the newer row (the larger seq).
    const auto before = [](const Nearby &a, const Nearby &b) { return a.km < b.km || (a.km == b.km && a.seq > b.seq); };
    const auto first = rows.begin() + offset;
    const auto last = first + std::min<qint64>(size, rows.end() - first);
    std::nth_element(rows.begin(), first, rows.end(), before);
    std::partial_sort(first, last, rows.end(), before);
    QList<qint64> seqs;
    for (auto row = first; row != last; ++row)
        seqs << row->seq;
    return seqs;
}

QList<QVariantMap> MarketQuery::pageRows(Database &db, const QString &table, const QString &selectList,
                                         SqlFilter filter) const
{
    if (radiusKm && position)
        addWithin(filter, *radiusKm);
    const Order order = this->order();
    qint64 offset = page.offset;
    double fromKm = 0;
    if (!after.isEmpty()) {
        const std::optional<QVariant> cursorSortKey = addAfterCursor(db, table, order, filter);
        if (!cursorSortKey)
            return {};
        offset = 0;
        fromKm = cursorSortKey->toDouble(); // the nearest first: the cursor's distance
    }
    const bool nearestFirst = sortField.isEmpty() && position;
    return rowsOfSeqs(db, table, selectList,
                      nearestFirst ? nearestSeqs(db, table, order, filter, offset, fromKm)
                                   : pageSeqs(db, table, order, filter, offset));
}

} // namespace standin
