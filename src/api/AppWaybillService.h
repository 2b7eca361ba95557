#pragma once
// The service module app_waybill: the goods market's pages of cargo offers and one offer's detail.
// One function per action; the action's keys and constant values live here and nowhere else.
// Each returns the body it sent.
#include "api/MarketListParams.h"
#include "api/ServicePost.h"

namespace api::app_waybill {

// The filter panel's choices, each sent under its own name; a null text (no choice) is not sent. The start and end
// region ("省,市,县" or a leading part of it), variety, type, weight and volume ranges ("lo-hi" in tonnes and cubic
// metres) and the age in days.
struct GoodsFilter
{
    QString custom_city{};
    QString receiver_city{};
    QString goods_variety{};
    QString goods_type{};
    QString goods_weight{};
    QString goods_volume{};
    QString time{};

    bool operator==(const GoodsFilter &) const = default;
};

// The goods market keeps one set for its whole life and sends it whole; a later page names the last offer
// received (its `order_no`).
using ListParams = NearbyListParams<GoodsFilter>;

// One page of offers; `result` is an array of offers, or a text when there are none.
QVariantMap io_waybill_list(const ListParams &params, Answered answered, Failed failed);

// The whole offer `orderNo`; `result` is its object, or a text.
QVariantMap io_waybill_detail(const QString &orderNo, Answered answered, Failed failed);

} // namespace api::app_waybill
