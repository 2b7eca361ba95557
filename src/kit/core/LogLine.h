#pragma once
// Log lines of bounded length: a request or reply of megabytes would fill the log.
#include <QByteArray>
#include <QString>

namespace kit {

inline constexpr qsizetype kLogLineLimit = 4096;

// `line` (UTF-8) as the text of a log line: whole up to `limit` bytes, else cut there (a character cut in two left
// out) and followed by how long the whole was.
QString cutLogLine(const QByteArray &line, qsizetype limit = kLogLineLimit);
// The head of `line` (UTF-8) that `limit` bytes hold, a character cut in two left out.
QString logLineHead(const QByteArray &line, qsizetype limit);

} // namespace kit
