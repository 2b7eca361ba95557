#pragma once
// The app's named colours. A style sheet names them in braces: styleSheet("QPushButton { color: {blue}; }").
#include <QColor>
#include <QString>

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
// #333333: the titles and texts of rows, menus and tabs (a shade lighter than darkText).
QColor rowText();
// #808080: the captions of the market's companies, unchosen tabs and choice titles.
QColor mutedGrey();
// #3f94e4: the chosen sort order (the open sort title, its current row and badge).
QColor sortBlue();
// #fa4a4a: points and their prices in the points shop.
QColor pointsRed();

// `sheet` with each "{name}" of the colours above replaced by the colour's "#rrggbb".
QString styleSheet(QString sheet);

} // namespace palette
