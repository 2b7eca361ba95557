#pragma once
// Reading a text as a number the way the platform reads a text as a float.
#include <QString>

// The single-precision value of the longest number at the start of `text` after leading blanks
// (optional sign, digits with an optional decimal point, optional exponent); 0 when there is none.
// Locale-independent: the decimal point is always "."; too large a value reads as infinity.
float floatValue(const QString &text);
