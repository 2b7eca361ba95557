#pragma once
// What io_waybill_list asks of the offers: the market's position, radius, sort and page, and the goods filter
// panel's keys. Read from the request once; an unreadable value refuses the request instead of being ignored.
#include "standin/MarketQuery.h"

#include <variant>

namespace standin {

struct GoodsQuery : MarketQuery
{
    QString startRegion; // "省,市,县" or a leading part of it
    QString endRegion;
    QString variety;
    QString type;
    std::optional<Range> weight;
    std::optional<Range> volume;
    std::optional<int> maxAgeDays;

    // The query of `request`, or the message that refuses it.
    static std::variant<GoodsQuery, QString> read(const ActionRequest &request);

    // The filters' conditions on the goods table; `nowSeconds` dates the age filter. The page follows the
    // cursor `order_no`.
    SqlFilter filter(qint64 nowSeconds) const;
    // The columns those conditions read.
    static QStringList filteredColumns();

    static inline const QString kCursorKey = QStringLiteral("order_no");
};

} // namespace standin
