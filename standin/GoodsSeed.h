#pragma once
// The demo cargo offers: about 300, most starting around the demo position (the centre of Hangzhou), the
// rest in other cities, each between real counties of the region file, with plausible goods and shippers.
// The same offers every time (a fixed random seed), dated back from `nowSeconds`.
#include "standin/DemoMaker.h"

#include <QList>
#include <QVariantMap>

namespace standin {

// Rows of the goods table, keyed by column.
QList<QVariantMap> demoOffers(qint64 nowSeconds);

} // namespace standin
