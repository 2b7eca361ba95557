#pragma once
// The demo cargo offers: about 300, most starting around the demo position (the centre of Hangzhou), the
// rest in other cities, each between real counties of the region file, with plausible goods and shippers.
// The same offers every time (a fixed random seed), dated back from `nowSeconds`; as many more as asked for
// alike.
#include "standin/DemoMaker.h"

#include <QList>
#include <QVariantMap>

namespace standin {

inline constexpr int kDemoOffers = 296;

// `count` rows of the goods table, keyed by column.
QList<QVariantMap> demoOffers(qint64 nowSeconds, int count = kDemoOffers);

} // namespace standin
