#pragma once
// The looks the filter panels and the region pickers share: the chosen and unchosen button backgrounds,
// the current and other row text colours, and the row height.
#include <QColor>
#include <QList>
#include <QStringList>

#include <functional>

class QPushButton;
namespace kit {
class ImageView;
class Label;
} // namespace kit
class QWidget;

QColor chosenColor();   // #67a9eb: a chosen button's background, the current row's text
QColor unchosenColor(); // white, with a rule: an unchosen button's background
QColor otherRowColor(); // #323232: the text of every row that is not the current one

// Every row of a panel or picker: the screen's height x 50/736.
qreal filterRowHeight();

// Rounds a choice button (screen width x 3/414) and paints it as its selected flag says.
void styleChoiceButton(QPushButton *button);
// Sets the button's selected flag and paints its background to match.
void setChoiceSelected(QPushButton *button, bool selected);
// After a tap has flipped the button's selected flag: paints the button and tells `block` (when set) the new state.
void reportChoice(QPushButton *button, const std::function<void(bool)> &block);
// Fills a choice row with one button per title, side by side, named firstBtn, secondBtn, thirdBtn.
QList<QPushButton *> layOutChoiceRow(QWidget *row, const QStringList &titles);
// A picker row's text and check mark: the current row in #67a9eb with its mark shown, any other row in
// `otherColor` with the mark hidden.
void styleRow(kit::Label *label, kit::ImageView *checkMark, bool current, const QColor &otherColor = otherRowColor());
// An image view showing one of the app's images at the view's size.
kit::ImageView *makeImageView(const QString &objectName, const QString &imageName, int side, QWidget *parent);
