/*
 * Bounds UTF-8 log text to a byte limit, dropping a character cut in two at the end and noting the
 * full length.
 */
#include "kit/core/LogLine.h"

namespace kit {

QString cutLogLine(const QByteArray &line, qsizetype limit)
{
    if (line.size() <= limit)
        return QString::fromUtf8(line);
    return QStringLiteral("%1… (%2 bytes in all)").arg(logLineHead(line, limit)).arg(line.size());
}

QString logLineHead(const QByteArray &line, qsizetype limit)
{
    QString head = QString::fromUtf8(line.left(limit));
    // A multi-byte character split by left() decodes as a replacement character at the end, and
    // that character is removed.
    if (head.endsWith(QChar::ReplacementCharacter))
        head.chop(1);
    return head;
}

} // namespace kit
