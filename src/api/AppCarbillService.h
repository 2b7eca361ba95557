#pragma once
// The service module app_carbill: the vehicle market's pages of vehicle offers and one offer's detail.
// One function per action; the action's keys and constant values live here and nowhere else.
// Each returns the body it sent.
#include "api/MarketListKeys.h"
#include "api/ServicePost.h"

#include <QLatin1String>
#include <QList>

namespace api::app_carbill {

// The keys of io_carbill_list. The vehicle market keeps one parameter set for its whole life and sends it
// whole: who asks, the page and its cursor, the position, the sort, the radius and the filter panel's keys.
inline constexpr QLatin1String kAccount("account");
inline constexpr QLatin1String kPage("page");
// "next" with the cursor `carbill_no` (the last offer received) asks for the page after it.
inline constexpr QLatin1String kAction("action");
inline constexpr QLatin1String kNextPage("next");
inline constexpr QLatin1String kCarbillNo("carbill_no");
// Degrees as text; the service spells the longitude's key "logintude".
inline constexpr QLatin1String kLatitude("latitude");
inline constexpr QLatin1String kLongitude("logintude");
inline constexpr QLatin1String kSortField("sort_field");
// Radius around the position in kilometres; empty for no limit.
inline constexpr QLatin1String kDistance("distance");
// Filters: start and end region ("省,市,县" or a leading part of it), vehicle type, length and load ranges
// ("lo-hi" in metres and tonnes), purpose ("短驳" or "干线") and the qualifications, an array of codes
// ("1" 行驶证, "2" 驾照, "3" 车辆照片) in the order they were chosen.
inline constexpr QLatin1String kCustomCity("custom_city");
inline constexpr QLatin1String kReceiverCity("receiver_city");
inline constexpr QLatin1String kCarType("car_type");
inline constexpr QLatin1String kCarLength("car_length");
inline constexpr QLatin1String kCarWeight("car_weight");
inline constexpr QLatin1String kDriverType("driver_type");
inline constexpr QLatin1String kCert("cert");

// The keys of the list's request in the shape every position-based market list shares.
inline constexpr MarketListKeys kListKeys{
    kAccount, {kPage, kAction, kNextPage, kCarbillNo}, kLatitude, kLongitude, kSortField, kDistance};
// The filter panel's keys: the list drops them when it opens the panel, the panel hands them back on confirm.
inline const QList<QLatin1String> kFilterKeys{kCustomCity, kReceiverCity, kCarWeight, kCarLength,
                                              kDriverType, kCarType,      kCert};

// One page of vehicle offers for `params` (keys above); `result` is an array of offers, or a text when there
// are none.
QVariantMap io_carbill_list(const QVariantMap &params, Answered answered, Failed failed);

// The whole vehicle offer `carbillNo`; `result` is its object, or a text.
QVariantMap io_carbill_detail(const QString &carbillNo, Answered answered, Failed failed);

} // namespace api::app_carbill
