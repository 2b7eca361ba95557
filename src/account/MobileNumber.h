#pragma once
// The rule a phone number must meet before a verification code is requested for it.
#include <QString>

// True when the whole text is an eleven-digit mainland mobile number of the accepted ranges
// (ASCII digits only; a trailing line break does not slip through).
bool isMobileNumber(const QString &text);
