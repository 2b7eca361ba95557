#include "kit/device/Dialer.h"

namespace kit {

QString Dialer::dialCharactersOnly(const QString &number)
{
    static const QString kDialSigns = QStringLiteral("+*#,;-");
    QString kept;
    for (const QChar c : number) {
        const bool asciiDigit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (asciiDigit || kDialSigns.contains(c))
            kept.append(c);
    }
    return kept;
}

} // namespace kit
