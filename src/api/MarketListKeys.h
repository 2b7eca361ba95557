#pragma once
// The keys the market lists (io_waybill_list, io_carbill_list, io_line_list) share: who asks, the page and its
// cursor, and for the two position-based ones the position, the sort and the radius. The cursor is each list's own
// row number key; each module's service file writes its filter itself.
#include "api/MarketListParams.h"

#include <QLatin1String>
#include <QVariantMap>

#include <initializer_list>
#include <utility>

namespace api {

// Writes the page asked for. Page 1: `page` "1" without `action` and cursor. A later page: its number, `action`
// "next" and the cursor under `cursorKey` (no cursor before any row came).
void writeListPage(QVariantMap &body, QLatin1String cursorKey, const ListPage &page);

// The body of a position-based list without its filter: `account` (none for a guest), the page, the position in
// degrees with six decimals and a "." whatever the locale (`latitude`, `logintude` as the service spells it), then
// `sort_field` and `distance` once chosen.
QVariantMap nearbyListBody(QLatin1String cursorKey, const NearbyList &list);

// Inserts each value under its key unless it is null (a choice not made).
void insertPresent(QVariantMap &body, std::initializer_list<std::pair<QLatin1String, QString>> entries);

} // namespace api
