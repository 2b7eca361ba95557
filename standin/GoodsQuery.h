#pragma once
// What io_waybill_list asks of the offers: a position and radius, the filter panel's keys, a sort and a page.
// Read from the request once; an unreadable value refuses the request instead of being ignored.
#include "standin/Action.h"

#include <optional>
#include <variant>

namespace standin {

struct GoodsQuery
{
    struct Range
    {
        double low = 0;
        double high = 0;
    };

    std::optional<QPair<double, double>> position; // latitude, longitude
    std::optional<double> radiusKm;
    QString startRegion; // "省,市,县" or a leading part of it
    QString endRegion;
    QString variety;
    QString type;
    std::optional<Range> weight;
    std::optional<Range> volume;
    std::optional<int> maxAgeDays;
    QString sortField;
    int page = 1;
    QString afterOrderNo; // the cursor of a next page

    // The query of `request`, or the message that refuses it.
    static std::variant<GoodsQuery, QString> read(const ActionRequest &request);

    // Whether an offer (a row of the goods table) passes the filters; `nowSeconds` dates the age filter.
    bool accepts(const QVariantMap &offer, qint64 nowSeconds) const;
    // Orders the accepted offers as the sort asks; ties go to the newer offer.
    void sort(QVariantList &offers) const;
    // The page asked for: after the cursor when there is one, else by page number; ten at most.
    QVariantList pageOf(const QVariantList &sorted) const;
};

// Great-circle distance in kilometres.
double distanceKm(double latitude1, double longitude1, double latitude2, double longitude2);

} // namespace standin
