#pragma once
// What the stand-in's tests of drivers' own vehicle offers send alike.
#include <QVariantMap>

namespace ownoffertesting {

// A publish body as the form sends it (user_type is always "4").
inline QVariantMap offerBody(const QString &userNo)
{
    return {{"user_no", userNo},
            {"user_type", "4"},
            {"car_no", "*******"},
            {"car_type", "平板车"},
            {"custom_city", "浙江省 杭州市 西湖区"},
            {"receiver_city", "江苏省 苏州市"},
            {"car_weight", "12"},
            {"car_length", "13.5"},
            {"car_volume", "60"},
            {"car_remark", "'); DROP TABLE own_carbills; --"},
            {"car_instruct", ""},
            {"driver_type", "干线"},
            {"carbill_time", "2026-12-15 09:30--10:00"}};
}

} // namespace ownoffertesting
