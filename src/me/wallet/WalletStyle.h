#pragma once
// The look the device-only wallet, bank-card, payment-password and points screens share: their labels,
// fields and rows, the blue next button and its rule, and the observer of every text field.
#include <QColor>
#include <QList>
#include <QString>

#include <functional>

class CustomLabel;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace kit {
class Label;
class TextField;
} // namespace kit

namespace wallet {

// "#f2f2f2", behind the white rows.
QColor pageColor();

// A plain view filled with `colour`, named `name`, `designHeight` design pixels high (0: as its layout says).
QWidget *makeBox(const char *name, const QColor &colour, qreal designHeight, QWidget *parent);
// A one-line label named after its outlet, in the system font of `points` on the 414 design.
kit::Label *makeLabel(const char *outlet, const QString &text, qreal points, const QColor &color, QWidget *parent);
// The same as a layout's CustomLabel: its font shrinks on screens narrower than 414 points.
CustomLabel *makeCustomLabel(const char *outlet, const QString &text, qreal points, const QColor &color,
                             QWidget *parent);
// An image of the app's resources, `side` points square, that lets touches through.
QLabel *makeIcon(const char *outlet, const QString &imageName, int side, QWidget *parent);
// Lays out a row: `icon` (if any) on the left, `left` stacked beside it, `right` stacked at the right edge.
void layOutRow(QWidget *row, QWidget *icon, const QList<QWidget *> &left, const QList<QWidget *> &right);
// A card's top row: a grey mark (a button named `markName`, handed back in `markButton`) on the left and `title`
// in the middle.
QHBoxLayout *makeTitleRow(const char *markName, const QString &mark, const QString &title, QWidget *parent,
                          QPushButton **markButton);
// A borderless field named after its outlet.
kit::TextField *makeField(const char *outlet, const QString &placeholder, QWidget *parent);
// A white row of the form: `caption` on the left, then `content` taking the rest.
QWidget *makeFieldRow(const QString &caption, QWidget *content, QWidget *parent);
// A white row that is one flat button, as high as a form's row, for the caller to lay out.
QPushButton *makeTapRow(const char *outlet, QWidget *parent);
// A white row that is one button: its title on the left, an optional detail and a chevron on the right.
QPushButton *makeMenuRow(const char *outlet, const QString &title, QWidget *detail, QWidget *parent);
// A small button of a row named after its outlet: white, its title in `colour`, rounded by 3/414 of the screen
// width, with a one-point border of `border`.
QPushButton *makeRowButton(const char *outlet, const QString &title, const QColor &colour, const QColor &border,
                           QWidget *parent);
// A button that reads as a link: its title in the app's blue, nothing around it.
QPushButton *makeLinkButton(const char *outlet, const QString &title, QWidget *parent);
// A wide button of a form, rounded by 5/414 of the screen width and clipped; blue until a rule says otherwise.
QPushButton *makeNextButton(const char *outlet, const QString &title, QWidget *parent);

// Fills `page` with an opaque form, which hides the overlays resting behind it: `rows` from the top, then the
// wide `button` (if any).
void layOutForm(QWidget *page, const QList<QWidget *> &rows, QPushButton *button);
// The rows of a code step: the phone line of the layout, and the code field with its count-down text.
struct CodeRows
{
    QWidget *phoneRow;
    QWidget *codeRow;
    CustomLabel *phoneNumberLabel;
    kit::TextField *verificationCodeTextfield;
    kit::Label *countDownLabel;
};
CodeRows makeCodeRows(QWidget *page);
// The forms' rule: "#67a9eb" and touches accepted when `filled`, "#cccccc" and touches ignored otherwise.
void setNextButtonState(QPushButton *button, bool filled);
// Whether every field holds at least one character.
bool allFilled(const QList<const QLineEdit *> &fields);
// Takes `view` off its superview at once; it is deleted once the current event is over.
void removeFromSuperview(QWidget *view);
// Runs `check` at every text change of any text field of the app, for as long as `owner` lives.
void observeTextChanges(QObject *owner, std::function<void()> check);

} // namespace wallet
