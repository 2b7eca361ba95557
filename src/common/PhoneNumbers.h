#pragma once
// Splitting a contact-phone field into numbers that can be dialled.
#include <QStringList>

// The field holds numbers separated by "/"; a landline may carry its area code before a "-".
// Each part loses its spaces; a part without its own "-" and of at most 10 characters gets the
// last area code seen in an earlier part and "-" in front; a part that starts with "-" leaves no
// area code. One entry per part, in order; an empty text gives one empty entry.
QStringList returnArrayWithPhoneNumbers(const QString &phoneField);
