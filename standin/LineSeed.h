#pragma once
// The demo dedicated lines: four or five from each of the geocoder's city centres (153 in all) to other
// centres, each run by one of the given companies, with plausible types, rates, transit times and remarks.
// The same lines every time (a fixed random seed).
#include <QList>
#include <QStringList>
#include <QVariantMap>

namespace standin {

// Rows of the lines table, keyed by column, in the order they are to be numbered. `custIds` are the
// companies that run them (none: the lines have no company).
QList<QVariantMap> demoLines(const QStringList &custIds);

} // namespace standin
