#pragma once
// The goods table of the cargo market and one offer of it as the service sends it; the message centre's lists
// send the same record for the goods orders of a pushed offer and for the driver's own bids.
#include "standin/MarketRows.h"

namespace standin {

// The offer's keys as the service sends them, in the order of the goods table.
const MarketColumns &goodsColumns();
// One row of the goods table as the reply's offer (the longitude under its key `logintude`).
QVariantMap goodsReply(const QVariantMap &row);

} // namespace standin
