#pragma once
// The look shared by the login, registration and password screens: the app's blue, white form
// rows and buttons, and the screen's own transparent bar.
#include <QColor>
#include <QString>

class FormTextField;
class QPushButton;
class QWidget;

namespace kit {
class NavigationBar;
class ViewController;
} // namespace kit

namespace account {

// RGB 103, 169, 235.
QColor appBlue();

enum class ButtonLook {
    Filled,  // white, blue title
    Outline, // transparent, white border and title
    Link,    // white title only
    Blue,    // blue, white title (on white screens)
};
QPushButton *makeButton(const QString &objectName, const QString &title, ButtonLook look, qreal cornerRadius,
                        QWidget *parent);

// What a form lies on: white text and lines on the blue screens, dark ones on white.
enum class Surface { Blue, White };
// A row holding `field` (and `accessory` at its right, if any) over a thin line.
QWidget *makeFieldRow(FormTextField *field, QWidget *accessory, Surface surface, QWidget *parent);

// The screen's own bar at the top of `view`, without background or bottom line, showing the
// screen's navigation item.
kit::NavigationBar *makeTransparentBar(kit::ViewController *screen, QWidget *view);

} // namespace account
