#pragma once
// The service module app_waybill: the goods market's pages of cargo offers and one offer's detail.
// One function per action; the action's keys and constant values live here and nowhere else.
// Each returns the body it sent.
#include "api/MarketListKeys.h"
#include "api/ServicePost.h"

#include <QLatin1String>
#include <QList>

namespace api::app_waybill {

// The keys of io_waybill_list. The goods market keeps one parameter set for its whole life and sends it
// whole: who asks, the page and its cursor, the position, the sort, the radius and the filter panel's keys.
inline constexpr QLatin1String kAccount("account");
inline constexpr QLatin1String kPage("page");
// "next" with the cursor `order_no` (the last offer received) asks for the page after it.
inline constexpr QLatin1String kAction("action");
inline constexpr QLatin1String kNextPage("next");
inline constexpr QLatin1String kOrderNo("order_no");
// Degrees as text; the service spells the longitude's key "logintude".
inline constexpr QLatin1String kLatitude("latitude");
inline constexpr QLatin1String kLongitude("logintude");
inline constexpr QLatin1String kSortField("sort_field");
// Radius around the position in kilometres; empty for no limit.
inline constexpr QLatin1String kDistance("distance");
// Filters: start and end region ("省,市,县" or a leading part of it), variety, type, weight and volume
// ranges ("lo-hi" in tonnes and cubic metres) and the age in days.
inline constexpr QLatin1String kCustomCity("custom_city");
inline constexpr QLatin1String kReceiverCity("receiver_city");
inline constexpr QLatin1String kGoodsVariety("goods_variety");
inline constexpr QLatin1String kGoodsType("goods_type");
inline constexpr QLatin1String kGoodsWeight("goods_weight");
inline constexpr QLatin1String kGoodsVolume("goods_volume");
inline constexpr QLatin1String kTime("time");

// The keys of the list's request in the shape every position-based market list shares.
inline constexpr MarketListKeys kListKeys{
    kAccount, {kPage, kAction, kNextPage, kOrderNo}, kLatitude, kLongitude, kSortField, kDistance};
// The filter panel's keys: the list drops them when it opens the panel, the panel hands them back on confirm.
inline const QList<QLatin1String> kFilterKeys{kCustomCity,  kReceiverCity, kGoodsVariety, kGoodsType,
                                              kGoodsWeight, kGoodsVolume,  kTime};

// One page of offers for `params` (keys above); `result` is an array of offers, or a text when there are none.
QVariantMap io_waybill_list(const QVariantMap &params, Answered answered, Failed failed);

// The whole offer `orderNo`; `result` is its object, or a text.
QVariantMap io_waybill_detail(const QString &orderNo, Answered answered, Failed failed);

} // namespace api::app_waybill
