#include "kit/core/LogLine.h"

namespace kit {

QString cutLogLine(const QByteArray &line)
{
    if (line.size() <= kLogLineLimit)
        return QString::fromUtf8(line);
    QString head = QString::fromUtf8(line.left(kLogLineLimit));
    if (head.endsWith(QChar::ReplacementCharacter))
        head.chop(1);
    return QStringLiteral("%1… (%2 bytes in all)").arg(head).arg(line.size());
}

} // namespace kit
