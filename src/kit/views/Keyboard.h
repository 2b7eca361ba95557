#pragma once
// The soft keyboard a desktop does not have. Screens that move their fields out of the keyboard's
// way still get its notifications: "KeyboardWillShow" whenever a text field or text view gains
// focus, "KeyboardWillHide" when focus leaves text input, with the keyboard's frame in window
// coordinates under "keyboardFrame" (QRect) and its animation time under "animationDuration".
#include <QObject>
#include <QRect>

class QWidget;

namespace kit {

class Keyboard : public QObject
{
    Q_OBJECT
public:
    static inline const QString kWillShowNotification = QStringLiteral("KeyboardWillShow");
    static inline const QString kWillHideNotification = QStringLiteral("KeyboardWillHide");
    static inline const QString kFrameKey = QStringLiteral("keyboardFrame");
    static inline const QString kDurationKey = QStringLiteral("animationDuration");

    // Starts watching focus on first use; text fields and views call it when they are made.
    static Keyboard &shared();

    bool isShown() const { return m_shown; }
    // Where the keyboard would cover `window`: its bottom part, as high as a phone's keyboard.
    static QRect frameIn(const QWidget *window);

    // Ends editing in any field inside `view`: focus leaves it and the keyboard hides.
    static void endEditing(QWidget *view);
    // From now on a touch on `view` itself (outside its fields and buttons) ends editing inside it.
    static void endEditingOnBackgroundTouch(QWidget *view);

private:
    Keyboard();
    void focusChanged(QWidget *old, QWidget *now);
    static bool isTextInput(const QWidget *widget);

    bool m_shown = false;
};

} // namespace kit
