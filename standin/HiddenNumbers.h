#pragma once
// The mobile phone and identity numbers in a text, however people and clients write them: in any script's decimal
// digits, with any run of what is no letter between them (blanks, dots, dashes, brackets, slashes, underscores,
// format characters, marks).
#include <QString>

namespace standin {

// Whether a text is whole, or the head of one cut there: a number it ends with may go on past the cut.
enum class TextEnd { Whole, Cut };

// `text` with each such number replaced by "***": a mobile number (11 digits from 13 to 19, with 86, 0086 or a
// trunk 0 before them or not) and an identity number (15 digits, or 17 and a check digit or X; not glued to Latin
// letters, as an order number's are). A number starts and ends with a whole run of digits: one glued to other digits
// is none, and a letter ends it. The digits a cut text ends with are hidden too when they could begin one.
QString numbersHidden(const QString &text, TextEnd end = TextEnd::Whole);

} // namespace standin
