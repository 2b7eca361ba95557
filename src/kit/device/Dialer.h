#pragma once
// Places a phone call: "tel:" and the number, keeping only the characters a dial pad has.
#include <QString>

namespace kit {

class Dialer
{
public:
    virtual ~Dialer() = default;
    // Dials the number's dial characters; false when none is left or nothing handles "tel:".
    virtual bool dial(const QString &number) = 0;

    // Digits and + * # , ; - only: anything else (spaces, letters, "/") is dropped. A tel: extension parameter
    // (";ext=" and digits) at the end stays as such.
    static QString dialCharactersOnly(const QString &number);
};

} // namespace kit
