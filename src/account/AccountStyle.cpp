/*
 * Builds the widgets shared by the account screens: push buttons styled by one of four looks, form
 * rows that put a text field over a one-pixel line, and a transparent navigation bar. Colours come
 * from the common palette, switched by whether the form sits on blue or white. Each builder
 * creates its widget under the given parent and returns it for the caller to add to a layout.
 */
#include "account/AccountStyle.h"

#include "account/FormTextField.h"
#include "common/Palette.h"
#include "kit/controllers/NavigationBar.h"
#include "kit/controllers/ViewController.h"
#include "kit/views/Screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace account {

// Forwards the palette's blue, so the account screens and the rest of the app share one colour.
QColor appBlue() { return palette::blue(); }

QPushButton *makeButton(const QString &objectName, const QString &title, ButtonLook look, qreal cornerRadius,
                        QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    // With no focus policy, clicking the button leaves keyboard focus on the form field.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(kit::Screen::font(15));
    const QString blue = appBlue().name();
    QString style;
    // The looks differ only in background, text colour and border; the corner radius is appended
    // for every look, so a radius of 7.5 gives "border-radius:7.5px".
    switch (look) {
    case ButtonLook::Filled:
        style = QStringLiteral("background-color:#ffffff;color:%1;border:none;").arg(blue);
        break;
    case ButtonLook::Outline:
        style = QStringLiteral("background-color:transparent;color:#ffffff;border:1px solid #ffffff;");
        break;
    case ButtonLook::Blue:
        style = QStringLiteral("background-color:%1;color:#ffffff;border:none;").arg(blue);
        break;
    case ButtonLook::Link:
        style = QStringLiteral("background-color:transparent;color:#ffffff;border:none;");
        break;
    }
    button->setStyleSheet(QStringLiteral("QPushButton{%1border-radius:%2px;}").arg(style).arg(cornerRadius));
    return button;
}

QWidget *makeFieldRow(FormTextField *field, QWidget *accessory, Surface surface, QWidget *parent)
{
    const bool onBlue = surface == Surface::Blue;
    auto *row = new QWidget(parent);
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *line = new QHBoxLayout;
    line->setSpacing(8);
    // Reparenting the field gives the row ownership of it, whatever parent it had before.
    field->setParent(row);
    field->setFrame(false);
    field->setMinimumHeight(qRound(kit::Screen::h(120)));
    QPalette palette = field->palette();
    // A transparent base lets the row's blue or white surface show through the field.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, onBlue ? QColor(Qt::white) : palette::rowText());
    field->setPalette(palette);
    QPalette hint = field->placeholderLabel()->palette();
    // Placeholder text is translucent white (alpha 170) on blue and a fixed grey on white, so it
    // stays lighter than typed text.
    hint.setColor(QPalette::WindowText, onBlue ? QColor(255, 255, 255, 170) : QColor(170, 170, 170));
    field->placeholderLabel()->setPalette(hint);
    line->addWidget(field, 1);
    // With no accessory, the field's stretch factor of 1 lets it take the whole width.
    if (accessory) {
        accessory->setParent(row);
        line->addWidget(accessory);
    }
    column->addLayout(line);
    auto *underline = new QWidget(row);
    underline->setFixedHeight(1);
    // The line is just an empty widget one pixel high, painted with its Window colour because it
    // fills its own background.
    underline->setAutoFillBackground(true);
    QPalette linePalette = underline->palette();
    linePalette.setColor(QPalette::Window, onBlue ? QColor(255, 255, 255, 150) : QColor(225, 225, 225));
    underline->setPalette(linePalette);
    column->addWidget(underline);
    return row;
}

kit::NavigationBar *makeTransparentBar(kit::ViewController *screen, QWidget *view)
{
    // The bar is a child of view but is not added to a layout here, so the caller places it.
    auto *bar = new kit::NavigationBar(view);
    bar->setObjectName(QStringLiteral("navBar"));
    bar->setTransparent(true);
    bar->showItem(screen->navigationItem(), {});
    return bar;
}

} // namespace account
