#pragma once
// The demo vehicle offers: about 200 trucks, most standing around the demo position (the centre of Hangzhou)
// from a few hundred metres to about 80 km away, the rest in other cities; drivers, plates of their province,
// types with plausible lengths and loads, usual cities and certificates. The same offers every time (a fixed
// random seed), dated back from `nowSeconds`; as many more as asked for alike. The picture (`car_img`) is the
// caller's to add.
#include <QList>
#include <QVariantMap>

namespace standin {

inline constexpr int kDemoVehicles = 199;

// `count` rows of the carbill table, keyed by column.
QList<QVariantMap> demoVehicles(qint64 nowSeconds, int count = kDemoVehicles);

} // namespace standin
