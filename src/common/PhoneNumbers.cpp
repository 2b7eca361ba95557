#include "common/PhoneNumbers.h"

namespace {

// Longer parts are taken to be complete numbers already (a mobile number, or a landline that
// carries its own area code).
constexpr qsizetype kLongestLocalNumber = 10;

} // namespace

QStringList returnArrayWithPhoneNumbers(const QString &phoneField)
{
    QStringList numbers;
    QString areaCode;
    for (const QString &part : phoneField.split(QLatin1Char('/'))) {
        const qsizetype dash = part.indexOf(QLatin1Char('-'));
        const bool hasOwnAreaCode = dash >= 0;
        if (hasOwnAreaCode)
            areaCode = part.left(dash);
        QString number = part;
        number.remove(QLatin1Char(' '));
        if (!hasOwnAreaCode && number.size() <= kLongestLocalNumber && !areaCode.isEmpty())
            number = areaCode + QLatin1Char('-') + number;
        numbers << number;
    }
    return numbers;
}
