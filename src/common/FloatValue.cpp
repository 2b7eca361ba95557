#include "common/FloatValue.h"

#include <QByteArray>

// strtof_l and newlocale (glibc).
#include <locale.h>
#include <stdlib.h>

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r'; }

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The end of the leading number that starts at `pos`, or `pos` when there is none.
qsizetype numberEnd(const QString &text, qsizetype pos)
{
    const qsizetype size = text.size();
    qsizetype i = pos;
    if (i < size && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    for (; i < size && isDigit(text[i]); ++i)
        ++digits;
    if (i < size && text[i] == u'.')
        for (++i; i < size && isDigit(text[i]); ++i)
            ++digits;
    if (digits == 0)
        return pos;
    // An exponent counts only when digits follow it.
    if (i < size && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < size && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (j < size && isDigit(text[j])) {
            while (j < size && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

} // namespace

float floatValue(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    const qsizetype end = numberEnd(text, start);
    if (end == start)
        return 0;
    // The C library reads the number exactly (correctly rounded, infinity when too large); the C locale
    // keeps "." as the decimal point whatever the user's locale.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const QByteArray number = text.mid(start, end - start).toLatin1();
    return strtof_l(number.constData(), nullptr, cLocale);
}
