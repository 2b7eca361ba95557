#pragma once
// Reading reply bodies of the service.
#include "kit/core/LogLine.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

// The JSON value of `data` (a QVariantMap or QVariantList, freely changeable by the caller);
// an invalid QVariant when `data` is not JSON. The parse error is dropped on purpose: callers
// treat such a reply as a refusal or an empty page.
QVariant changeDataToDic(const QByteArray &data);
// The same reading under the name a caller expecting a list uses: the top-level value whatever its kind.
QVariant changeDataToArray(const QByteArray &data);

// A decoded reply as one line for the log, with passwords, SMS codes and identity numbers
// hidden. The envelope's own top-level `code` is a status, not an SMS code, so it stays readable.
// A line longer than kReplyLogLimit bytes is cut there and says how long the whole was.
QString replyForLog(const QVariant &decoded);
inline constexpr qsizetype kReplyLogLimit = kit::kLogLineLimit;
