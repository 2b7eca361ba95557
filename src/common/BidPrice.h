#pragma once
// The price of a bid, from the number overlay's answer ("%.1f吨", or "" for nothing typed).
#include <QString>

#include <optional>

// The number without its unit ("350.0吨" gives "350.0"); nothing for an empty answer or a number that is
// zero, negative or not finite, which is never sent as a price.
std::optional<QString> bidPriceOf(const QString &overlayText);
