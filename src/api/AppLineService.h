#pragma once
// The service module app_line: dedicated freight lines and the regions that have them.
// One function per action; the action's keys live here and nowhere else. Each returns the body it sent.
#include "api/MarketListKeys.h"
#include "api/ServicePost.h"

#include <QLatin1String>

namespace api::app_line {

// The keys of io_line_list. The line list keeps one parameter set for its whole life and sends it whole:
// who asks, the page and its cursor, the sort and the filter panel's keys.
inline constexpr QLatin1String kAccount("account");
inline constexpr QLatin1String kPage("page");
// "next" with the cursor `line_id` (the last line received) asks for the page after it.
inline constexpr QLatin1String kAction("action");
inline constexpr QLatin1String kNextPage("next");
inline constexpr QLatin1String kLineId("line_id");
inline constexpr QLatin1String kSortField("sort_field");
inline constexpr ListPageKeys kPageKeys{kPage, kAction, kNextPage, kLineId};
// Filters: the start region's parts, the transport type ("1" to "7") and the qualifications (an array of
// "1" deposit, "2" own vehicles, "3" online payment).
inline constexpr QLatin1String kProvince("province");
inline constexpr QLatin1String kCity("city");
inline constexpr QLatin1String kCounty("county");
inline constexpr QLatin1String kLineDomain("line_domain");
inline constexpr QLatin1String kCert("cert");

// One page of lines for `params` (keys above); `result` is an array of lines, or a text when there are none.
QVariantMap io_line_list(const QVariantMap &params, Answered answered, Failed failed);

// One line (`line`) with its company's branches (`branch`); `result` is that object, or a text.
QVariantMap io_line_detail(const QString &lineId, Answered answered, Failed failed);

// The regions that have lines, each with `wall` (its name) and `num` (its count of lines): the provinces
// (no key at all), the cities of a province, or the counties of a city.
QVariantMap io_line_num(Answered answered, Failed failed);
QVariantMap io_line_num(const QString &province, Answered answered, Failed failed);
QVariantMap io_line_num(const QString &province, const QString &city, Answered answered, Failed failed);

} // namespace api::app_line
