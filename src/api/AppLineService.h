#pragma once
// The service module app_line: dedicated freight lines and the regions that have them.
// One function per action; the action's keys live here and nowhere else. Each returns the body it sent.
#include "api/ServicePost.h"

namespace api::app_line {

// The regions that have lines, each with `wall` (its name) and `num` (its count of lines): the provinces
// (no key at all), the cities of a province, or the counties of a city.
QVariantMap io_line_num(Answered answered, Failed failed);
QVariantMap io_line_num(const QString &province, Answered answered, Failed failed);
QVariantMap io_line_num(const QString &province, const QString &city, Answered answered, Failed failed);

} // namespace api::app_line
