/*
 * Reduces a phone number to ASCII digits and dial signs. A trailing ";ext=" extension is kept,
 * with only its digits.
 */
#include "kit/device/Dialer.h"

namespace kit {

namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

QString kept(const QString &text, const QString &signs)
{
    QString result;
    for (const QChar c : text) {
        if (isAsciiDigit(c) || signs.contains(c))
            result.append(c);
    }
    return result;
}

} // namespace

QString Dialer::dialCharactersOnly(const QString &number)
{
    static const QString kDialSigns = QStringLiteral("+*#,;-");
    static const QString kExtension = QStringLiteral(";ext=");
    // The last occurrence is used, case-insensitively, so "555 1234;EXT=12" is found.
    const qsizetype at = number.lastIndexOf(kExtension, -1, Qt::CaseInsensitive);
    const QString extension = at < 0 ? QString() : kept(number.mid(at + kExtension.size()), QString());
    // With no extension digits the whole text is filtered: "555;ext=" gives "555;", because the
    // ';' is a dial sign.
    if (extension.isEmpty())
        return kept(number, kDialSigns);
    const QString main = kept(number.left(at), kDialSigns);
    // "(555) 123-4567 ;ext= 89" gives "555123-4567;ext=89"; with no digits before the extension
    // the result is empty.
    return main.isEmpty() ? QString() : main + kExtension + extension;
}

} // namespace kit
