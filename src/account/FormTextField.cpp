/*
 * Sets up the account form field. It names the field and its label, gives both the same 15-point
 * font, and picks the keypad or secure entry by kind. It hides the placeholder whenever text is
 * present and raises didEndEditing when focus leaves the field.
 */
#include "account/FormTextField.h"

#include "kit/views/Screen.h"

#include <QLabel>

FormTextField::FormTextField(const QString &objectName, const QString &placeholder, Kind kind, QWidget *parent)
    : kit::TextField(parent),
      m_placeholder(new QLabel(placeholder, this))
{
    setObjectName(objectName);
    m_placeholder->setObjectName(objectName + QStringLiteral("Label"));
    m_placeholder->setTextFormat(Qt::PlainText);
    // The label passes mouse events through, so taps on the placeholder reach the field beneath
    // it.
    m_placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(kit::Screen::font(15));
    m_placeholder->setFont(font());
    switch (kind) {
    case Kind::Phone:
        setKeyboardType(KeyboardType::PhonePad);
        break;
    case Kind::Digits:
        setKeyboardType(KeyboardType::NumberPad);
        break;
    case Kind::Password:
        setSecureTextEntry(true);
        break;
    case Kind::Text:
        break;
    }
    // The label starts visible and changes only on textChanged, so it is hidden or shown again
    // only when the text changes.
    connect(this, &QLineEdit::textChanged, m_placeholder,
            [this](const QString &text) { m_placeholder->setHidden(!text.isEmpty()); });
}

void FormTextField::focusOutEvent(QFocusEvent *event)
{
    kit::TextField::focusOutEvent(event);
    // Emitted after the base handler, so listeners read the text as the field leaves it.
    Q_EMIT didEndEditing();
}

void FormTextField::resizeEvent(QResizeEvent *event)
{
    kit::TextField::resizeEvent(event);
    const QMargins margins = textMargins();
    // The placeholder covers the text area: the field's rect minus its text margins, inset a
    // further 4 pixels on each side.
    m_placeholder->setGeometry(rect().marginsRemoved(margins).adjusted(4, 0, -4, 0));
}
