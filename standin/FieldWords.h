#pragma once
// What a driver calls the values a request carries, for the refusals that name one: 车长, not car_length.
#include <QVariantMap>

namespace standin {

// The driver's word for what he sends under `key` (车牌号 for car_no, 体积 for car_volume); "内容" for a key no
// screen of his fills.
QString keyInWords(const QString &key);
// The word for the value under `key` of `fields`: a profile edit's `field_value` is the field its `field_name`
// names.
QString fieldInWords(const QVariantMap &fields, const QString &key);

} // namespace standin
