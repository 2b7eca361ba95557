#include "kit/views/TextField.h"

#include "kit/core/NotificationCenter.h"
#include "kit/views/Keyboard.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include <limits>

namespace kit {
namespace {
QString typablePattern(TextField::KeyboardType type)
{
    switch (type) {
    case TextField::KeyboardType::NumberPad:
        return QStringLiteral("[0-9]*");
    case TextField::KeyboardType::DecimalPad:
        return QStringLiteral("[0-9]*\\.?[0-9]*");
    case TextField::KeyboardType::PhonePad:
        return QStringLiteral("[0-9+*#]*");
    case TextField::KeyboardType::Default:
        break;
    }
    return {};
}
} // namespace

TextField::TextField(QWidget *parent) : QLineEdit(parent)
{
    Keyboard::shared();
    setFrame(false);
    // The whole text, however long: no silent cut at the desktop's default of 32,767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textEdited, this, [this] {
        NotificationCenter::defaultCenter().postNotificationName(
            kTextDidChangeNotification, {{QStringLiteral("object"), QVariant::fromValue<QObject *>(this)}});
    });
}

void TextField::setSecureTextEntry(bool secure)
{
    setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
    applyInputMethodHints();
}

void TextField::applyInputMethodHints()
{
    Qt::InputMethodHints hints = m_keyboardType == KeyboardType::Default      ? Qt::ImhNone
                                 : m_keyboardType == KeyboardType::DecimalPad ? Qt::ImhFormattedNumbersOnly
                                 : m_keyboardType == KeyboardType::PhonePad   ? Qt::ImhDialableCharactersOnly
                                                                              : Qt::ImhDigitsOnly;
    // Secure entry: nothing of it is shown, remembered or predicted by the input method.
    if (isSecureTextEntry())
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    setInputMethodHints(hints);
}

void TextField::setKeyboardType(KeyboardType type)
{
    m_keyboardType = type;
    const QString pattern = typablePattern(type);
    setValidator(pattern.isEmpty() ? nullptr : new QRegularExpressionValidator(QRegularExpression(pattern), this));
    applyInputMethodHints();
}

void TextField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // A field that gets the focus back (a pad closing over it, the window coming back) shows its caret, never
    // the whole text selected as the desktop does for a tab or a shortcut; a tap places the caret itself.
    if (event->reason() != Qt::MouseFocusReason)
        deselect();
    if (const auto delegate = m_delegate.lock())
        delegate->textFieldDidBeginEditing(this);
}

void TextField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (const auto delegate = m_delegate.lock())
        delegate->textFieldDidEndEditing(this);
}

void TextField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const auto delegate = m_delegate.lock();
        if (!delegate || delegate->textFieldShouldReturn(this))
            clearFocus();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace kit
