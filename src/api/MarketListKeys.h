#pragma once
// The keys the market lists (io_waybill_list, io_carbill_list, io_line_list) share in shape: who asks, the page and
// its cursor, and for the two position-based ones the position, the sort and the radius; the sort orders they all
// know. Each module's service file names its own keys.
#include <QLatin1String>
#include <QStringList>
#include <QVariantMap>

namespace api {

// The paging keys of a market list: `action` with the value `nextPage` asks for the page after the row named by
// `cursor`.
struct ListPageKeys
{
    QLatin1String page;
    QLatin1String action;
    QLatin1String nextPage;
    QLatin1String cursor;
};

struct MarketListKeys
{
    QLatin1String account;
    ListPageKeys paging;
    QLatin1String latitude;
    QLatin1String longitude;
    QLatin1String sortField;
    QLatin1String distance;
};

// Writes the page asked for into a list's parameters. Page 1: `page` "1" without `action` and cursor. A next page:
// its number, `action` "next" and the cursor (no cursor key before any row came).
void writeListPage(QVariantMap &params, const ListPageKeys &keys, int page, bool nextPage, const QString &cursor);

// The sort orders as `sort_field` sends them, in the order of the sort drop-down's rows: the service's own order,
// the newest, the best rated, the most followed.
inline const QStringList kSortFields{QStringLiteral(""), QStringLiteral("line_id"), QStringLiteral("comment_score"),
                                     QStringLiteral("concern_count")};

} // namespace api
