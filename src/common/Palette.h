#pragma once
// The app's named colours. In a style sheet a colour goes in by its name(): `.arg(palette::blue().name())`.
#include <QColor>

namespace palette {

// #f2f2f2: the page behind cards, lists and forms.
QColor pageGrey();
// #67a9eb: the app's blue (main buttons, tints, chosen items).
QColor blue();
// #999999: captions and secondary texts.
QColor captionGrey();
// #cccccc: a button that cannot be tapped now; borders.
QColor disabledGrey();
// #e5e5e5: rules and light borders.
QColor ruleGrey();
// #323232: dark texts on white.
QColor darkText();
// #646464: the texts of sheets and dialog buttons.
QColor sheetText();
// #fe8523: sums of money.
QColor moneyOrange();

} // namespace palette
