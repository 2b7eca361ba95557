#pragma once
// A one-line text field: placeholder, secure entry, a keyboard type (number and decimal pads
// accept only what their keys could type), a delegate told when editing begins and ends, and the
// "TextFieldTextDidChange" notification (userInfo "object": the field) on every edit by the user. It takes a text of
// any length, and shows a caret, not a selection, when it gets the focus.
#include "kit/core/DelegateRef.h"

#include <QLineEdit>

namespace kit {

class TextField;

class TextFieldDelegate
{
public:
    virtual ~TextFieldDelegate() = default;
    virtual void textFieldDidBeginEditing(TextField *) {}
    virtual void textFieldDidEndEditing(TextField *) {}
    // Return pressed; true lets the field end editing.
    virtual bool textFieldShouldReturn(TextField *) { return true; }
};

class TextField : public QLineEdit
{
    Q_OBJECT
public:
    enum class KeyboardType { Default, NumberPad, DecimalPad, PhonePad };
    static inline const QString kTextDidChangeNotification = QStringLiteral("TextFieldTextDidChange");

    explicit TextField(QWidget *parent = nullptr);

    QString placeholder() const { return placeholderText(); }
    void setPlaceholder(const QString &placeholder) { setPlaceholderText(placeholder); }
    bool isSecureTextEntry() const { return echoMode() == QLineEdit::Password; }
    void setSecureTextEntry(bool secure);
    KeyboardType keyboardType() const { return m_keyboardType; }
    void setKeyboardType(KeyboardType type);

    void setDelegate(std::weak_ptr<TextFieldDelegate> delegate) { m_delegate.set(std::move(delegate)); }
    void setDelegate(TextFieldDelegate *delegate) { m_delegate.set(delegate); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyInputMethodHints();

    KeyboardType m_keyboardType = KeyboardType::Default;
    DelegateRef<TextFieldDelegate> m_delegate;
};

} // namespace kit
