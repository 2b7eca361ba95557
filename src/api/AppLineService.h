#pragma once
// The service module app_line: dedicated freight lines and the regions that have them.
// One function per action; the action's keys live here and nowhere else.
#include "net/QPMReuqestClient.h"

namespace api::app_line {

using Answered = QPMReuqestClient::EnvelopeBlock;
using Failed = QPMReuqestClient::FailureBlock;

// The regions that have lines, each with `wall` (its name) and `num` (its count of lines): the provinces
// (no key at all), the cities of a province, or the counties of a city. Neither block runs once
// `context` is gone.
void io_line_num(Answered answered, Failed failed, QObject *context);
void io_line_num(const QString &province, Answered answered, Failed failed, QObject *context);
void io_line_num(const QString &province, const QString &city, Answered answered, Failed failed, QObject *context);

} // namespace api::app_line
