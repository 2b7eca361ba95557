#pragma once
// The titles and icons the market lists give their sort drop-down, row by row (the wire values belong to
// the drop-down itself).
#include <QStringList>

namespace sorting {

const QStringList &sortTitles();
const QStringList &sortIconNames();

} // namespace sorting
