#pragma once
// The service module app_message: the driver's bid on a cargo offer of the goods market.
// One function per action; the action's keys and constant values live here and nowhere else.
// Each returns the body it sent.
#include "api/ServicePost.h"

namespace api::app_message {

// Bids `price` (yuan as text, e.g. "1500.0") on the offer `orderNo`; code 1 when the bid was taken,
// otherwise `result` says why not.
QVariantMap grab_bill(const QString &userNo, const QString &userType, const QString &orderNo, const QString &price,
                      Answered answered, Failed failed);

} // namespace api::app_message
