#pragma once
// The titles and icons the market lists give their sort drop-down, row by row (the wire values are the service
// file's).
#include <QStringList>

namespace sorting {

const QStringList &sortTitles();
const QStringList &sortIconNames();

} // namespace sorting
