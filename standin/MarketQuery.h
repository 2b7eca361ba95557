#pragma once
// What the market lists (cargo and vehicle offers) ask alike of their rows: a position with a radius, a sort
// and a page after a cursor, and the helpers their filters share (ranges "lo-hi", region prefixes).
// Read from the request once; an unreadable value refuses the request instead of being ignored.
#include "standin/Action.h"
#include "standin/Paging.h"

#include <optional>

namespace standin {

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
    QString after; // the cursor of a next page: the key of the last row received

    // Reads position, radius, sort and page; the cursor is the value of `cursorKey`. The refusal's message,
    // or nothing when the request reads well. A position needs both coordinates; one that is sent must read.
    std::optional<QString> readCommon(const ActionRequest &request, const QString &cursorKey);

    // Kilometres from the position to a row with `latitude` and `longitude` columns; nothing without position.
    std::optional<double> kmTo(const QVariantMap &row) const;
    bool withinRadius(const QVariantMap &row) const;
    // Orders the accepted rows as the sort asks (by `created_ts`, `comment_score`, `concern_count`, or the
    // nearest first in the smart order when the position is known); ties go to the newer row.
    void sort(QVariantList &rows) const;
    // The page asked for: after the cursor (a row whose `cursorKey` equals it) when there is one, else by page
    // number; ten at most.
    QVariantList pageOf(const QVariantList &sorted, const QString &cursorKey) const;
};

// "lo-hi" with 0 <= lo < hi; nothing for any other text.
std::optional<MarketQuery::Range> readRange(const QString &text);
// Upper bound included: "1吨以下" holds one tonne, and a range from 0 holds 0.
bool inRange(const std::optional<MarketQuery::Range> &range, double value);
// The region "浙江省,杭州市,西湖区" lies in "浙江省" and "浙江省,杭州市", not in "浙江"; an empty prefix holds all.
bool inRegion(const QString &region, const QString &prefix);
// The message that refuses an unreadable filter value.
QString badFilterMessage();

// Great-circle distance in kilometres.
double distanceKm(double latitude1, double longitude1, double latitude2, double longitude2);

} // namespace standin
