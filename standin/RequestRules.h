#pragma once
// The checks the actions share, each refusing with a message in the envelope: the texts no request may carry (too
// long, or no valid Unicode), the number values of vehicle offers and profiles, and blank messages.
#include "standin/Action.h"

#include <optional>

namespace standin {

// The most characters (UTF-16 units) a text of a request may hold: a plate, a name, an address, a remark; a
// consultation message may be longer. A text beyond them is refused before anything is stored.
constexpr qsizetype kMostTextChars = 200;
constexpr qsizetype kMostMessageChars = 2000;

// The refusal of a request any of whose texts (in arrays and objects too) is longer than its key allows or holds a
// lone UTF-16 surrogate; nothing when every text is fine.
std::optional<ActionResult> refusedTexts(const QVariantMap &fields);

// Digits with at most one decimal point ("12", "9.6", "0.5"), blanks around them allowed: never empty, a sign, an
// exponent, "NaN" or "inf".
bool isPlainNumber(const QString &text);
// The refusal of `value` sent under `key` where a length, load or volume is due; nothing when it is a plain number.
std::optional<ActionResult> refusedUnlessNumber(const QString &key, const QString &value);

// True when nothing is left once blanks and invisible format characters (byte-order marks, zero-width spaces and
// joiners, direction marks) are taken out.
bool isBlankText(const QString &text);

} // namespace standin
