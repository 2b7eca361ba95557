#pragma once
// The service module app_carbill: the vehicle market's pages of vehicle offers and one offer's detail.
// One function per action; the action's keys and constant values live here and nowhere else.
// Each returns the body it sent.
#include "api/MarketListParams.h"
#include "api/ServicePost.h"

namespace api::app_carbill {

// The filter panel's choices, each sent under its own name; a null text (no choice) is not sent. The start and end
// region ("省,市,县" or a leading part of it), vehicle type, length and load ranges ("lo-hi" in metres and tonnes),
// the purpose ("短驳" or "干线") and the qualifications, codes ("1" 行驶证, "2" 驾照, "3" 车辆照片) in the order they
// were chosen, sent as an array while there is one.
struct VehicleFilter
{
    QString custom_city{};
    QString receiver_city{};
    QString car_type{};
    QString car_length{};
    QString car_weight{};
    QString driver_type{};
    QStringList cert{};

    bool operator==(const VehicleFilter &) const = default;
};

// The vehicle market keeps one set for its whole life and sends it whole; a later page names the last offer
// received (its `carbill_no`).
using ListParams = NearbyListParams<VehicleFilter>;

// One page of vehicle offers; `result` is an array of offers, or a text when there are none.
QVariantMap io_carbill_list(const ListParams &params, Answered answered, Failed failed);

// The whole vehicle offer `carbillNo`; `result` is its object, or a text.
QVariantMap io_carbill_detail(const QString &carbillNo, Answered answered, Failed failed);

} // namespace api::app_carbill
