#pragma once
// What the market lists (cargo and vehicle offers) ask alike of their rows: a position with a radius, a sort
// and a page after a cursor, and the conditions their filters share (ranges "lo-hi", region prefixes).
// Read from the request once; an unreadable value refuses the request instead of being ignored. Filters, sort
// and paging run in SQL on the indexes below, every value from the request bound.
#include "standin/Action.h"
#include "standin/MarketRows.h"
#include "standin/Paging.h"

#include <optional>
#include <vector>

namespace standin {

class Database;

// The conditions of a WHERE clause: fixed texts, with the values of their placeholders in order.
struct SqlFilter
{
    QStringList conditions;
    QVariantList values;

    void add(const QString &condition, const QVariantList &bound = {});
    void add(const SqlFilter &more);
    QString where() const; // "" or " WHERE a AND b"
};

struct MarketQuery
{
    struct Range
    {
        double low = 0;
        double high = 0;
    };

    std::optional<QPair<double, double>> position; // latitude, longitude
    std::optional<double> radiusKm;
    QString sortField;
    Page page;
    QString cursorKey; // the column naming an offer
    QString after;     // the cursor of a next page: the key of the last row received

    // Reads position, radius, sort and page; the cursor is the value of `cursorKey`. The refusal's message,
    // or nothing when the request reads well. A position needs both coordinates; one that is sent must read.
    std::optional<QString> readCommon(const ActionRequest &request, const QString &cursorKey);

    // Kilometres from the position to a row with `latitude` and `longitude` columns; nothing without position.
    std::optional<double> kmTo(const QVariantMap &row) const;

    // The page asked for of `table` (its columns `selectList`): the rows that pass `filter` and lie within the
    // radius, ordered as the sort asks (by `created_ts`, `comment_score`, `concern_count`, or the nearest first
    // in the smart order when the position is known; ties go to the newer row), after the cursor (a row that
    // passes too, whose `cursorKey` equals it) when there is one, else by page number; ten at most.
    QList<QVariantMap> pageRows(Database &db, const QString &table, const QString &selectList, SqlFilter filter) const;

private:
    struct Order
    {
        QString key;
        QVariantList keyValues;
        bool descending;
        QString index; // the index that walks the rows in this order, or narrows the nearest first
    };

    // A row of the nearest first: its distance and its key.
    struct Nearby
    {
        double km;
        qint64 seq;
    };

    Order order() const;
    // Rows within `km` of the position: a latitude and longitude box the index narrows, then the exact distance.
    void addWithin(SqlFilter &filter, double km) const;
    // The box alone, which holds the circle of `km` (and more).
    void addBox(SqlFilter &filter, double km) const;
    // Keeps the rows after the cursor in `order` and gives the cursor's key; nothing when the cursor names no row
    // that passes `filter`.
    std::optional<QVariant> addAfterCursor(Database &db, const QString &table, const Order &order,
                                           SqlFilter &filter) const;
    QList<qint64> pageSeqs(Database &db, const QString &table, const Order &order, const SqlFilter &filter,
                           qint64 offset) const;
    // The nearest first, from `fromKm` on: a window around the position that grows until it holds the page, or
    // holds everything.
    QList<qint64> nearestSeqs(Database &db, const QString &table, const Order &order, const SqlFilter &filter,
                              qint64 offset, double fromKm) const;
    // Adds the rows that pass `filter` to `rows`, with their distances.
    void readNearby(Database &db, const QString &table, const Order &order, const SqlFilter &filter,
                    std::vector<Nearby> &rows) const;
    // Rows `offset` to `offset + size` of `rows` in the nearest-first order.
    static QList<qint64> nearestPage(std::vector<Nearby> rows, qint64 offset, qint64 size);
};

// The indexes a market table keeps: one per order above, by its key and then the row, so that it gives a page
// without sorting; and one by position for the nearest first. Each carries the position, the creation time and
// the `filtered` columns too, so that no filter reads the table.
QList<TableIndex> marketIndexes(const QStringList &filtered);
// Defines distance_km(latitude1, longitude1, latitude2, longitude2) on `db`: distanceKm below.
void defineDistanceFunction(Database &db);

// "lo-hi" with 0 <= lo < hi; nothing for any other text.
std::optional<MarketQuery::Range> readRange(const QString &text);
// Rows whose number `column` lies in `range` (none: all): upper bound included ("1吨以下" holds one tonne), and
// a range from 0 holds 0; NULL reads as 0.
void addRange(SqlFilter &filter, const QString &column, const std::optional<MarketQuery::Range> &range);
// Rows whose region `column` lies in `prefix`: "浙江省,杭州市,西湖区" lies in "浙江省" and "浙江省,杭州市", not in
// "浙江"; an empty prefix holds all.
void addRegion(SqlFilter &filter, const QString &column, const QString &prefix);
// Rows whose text `column` is `text`; an empty text holds all.
void addEqual(SqlFilter &filter, const QString &column, const QString &text);
// The message that refuses an unreadable filter value.
QString badFilterMessage();

// Great-circle distance in kilometres.
double distanceKm(double latitude1, double longitude1, double latitude2, double longitude2);

} // namespace standin
