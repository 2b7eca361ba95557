#pragma once
// The price of a driver's bid, as both kinds of bid send it.
#include <QString>

#include <optional>

namespace standin {

// Yuan from a plain decimal text ("350", "350.0") above zero and below ten million; nothing for any other text
// (exponents, signs, 1e300, 10^18), which would otherwise be stored as a bid.
std::optional<double> readBidPrice(const QString &text);
// The refusal of a price that does not read.
QString badBidPriceMessage();

} // namespace standin
