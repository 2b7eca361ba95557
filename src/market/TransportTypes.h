#pragma once
// The transport types of the dedicated lines: "全部" and seven kinds, whose wire values (`line_domain`) are
// the empty text and "1" to "7" in the same order.
#include <QString>
#include <QStringList>

namespace transport {

const QStringList &typeNames();
const QStringList &typeCodes();

// The name of a received `line_domain` code; any other value as it came.
QString nameOfDomain(const QString &lineDomain);

} // namespace transport
