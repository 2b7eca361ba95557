/*
 * Checks a text against one anchored mobile-number pattern, compiled once on first use and shared
 * by all calls; for example, 13812345678 matches.
 */
#include "account/MobileNumber.h"

#include <QRegularExpression>

bool isMobileNumber(const QString &text)
{
    static const QRegularExpression rule(
        QRegularExpression::anchoredPattern(QStringLiteral("1(3[0-9]|4[57]|5[0-35-9]|8[0-9]|7[06-8])[0-9]{8}")));
    return rule.match(text).hasMatch();
}
