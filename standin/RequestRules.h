#pragma once
// The checks the actions share, each refusing with a message in the envelope: the texts no request may carry (too
// long, or no valid Unicode), the measures of vehicle offers and profiles, and blank messages.
#include "standin/Action.h"

#include <limits>
#include <optional>

namespace standin {

// The most characters a text of a request may hold: a plate, a name, an address, a remark; a consultation message
// may be longer. Characters as the user counts them: an emoji is one, and so is a letter with its accents. A text
// beyond them is refused before anything is stored.
constexpr qsizetype kMostTextChars = 200;
constexpr qsizetype kMostMessageChars = 2000;

// How many characters `text` holds as the user counts them (a base and its combining marks, an emoji sequence, a
// flag: one each); counting stops past `most`, a text of a megabyte is not walked to its end.
qsizetype characterCount(const QString &text, qsizetype most = std::numeric_limits<qsizetype>::max());

// The refusal of a request any of whose texts or key names (in arrays and objects too) breaks a rule: a text
// longer than its key allows, a lone UTF-16 surrogate, a leading byte-order mark (which the database would drop);
// nothing when every one is fine. It names the text as the driver knows it (keyInWords).
std::optional<ActionResult> refusedTexts(const QVariantMap &fields);

// The refusal of `value` sent under `key` (car_length, car_weight, car_volume) where a vehicle's measure is due;
// nothing when it is a plain number: digits without sign, blanks or leading zeros, up to three decimals, below
// 1,000 (metres, tonnes, cubic metres: more than any truck), and above zero but for the volume (a flatbed has none).
std::optional<ActionResult> refusedUnlessNumber(const QString &key, const QString &value);

// True when nothing would show: every character is a blank, a control or format character, a combining mark
// without its base, a private-use, unassigned or noncharacter code point (but where new emoji come), or a filler
// that draws nothing (the Hangul fillers, the blank braille pattern, U+303F, U+FFFC).
bool isBlankText(const QString &text);

} // namespace standin
