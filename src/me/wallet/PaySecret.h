#pragma once
// The payment password the pads accept: the setting LUMETRA_PAY_PASSWORD, read at each comparison, with its
// compiled-in default. Neither it nor an entry is ever logged or shown.
#include <QString>

// Whether `entry` is the payment password, character for character.
bool isPaySecret(const QString &entry);
