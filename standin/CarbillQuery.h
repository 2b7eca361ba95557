#pragma once
// What io_carbill_list asks of the vehicle offers: the market's position, radius, sort and page, and the
// vehicle filter panel's keys. Read from the request once; an unreadable value refuses the request.
#include "standin/MarketQuery.h"

#include <variant>

namespace standin {

struct CarbillQuery : MarketQuery
{
    QString startRegion; // "省,市,县" or a leading part of it; "," and " " separate alike
    QString endRegion;
    QString carType;
    std::optional<Range> length; // metres
    std::optional<Range> weight; // tonnes
    QString driverType;
    QStringList certs; // every one of them must be on the offer

    static std::variant<CarbillQuery, QString> read(const ActionRequest &request);

    // The filters' conditions on the carbill table. The page follows the cursor `carbill_no`.
    SqlFilter filter() const;
    // The columns those conditions read.
    static QStringList filteredColumns();

    static inline const QString kCursorKey = QStringLiteral("carbill_no");
};

} // namespace standin
