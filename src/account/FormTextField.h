#pragma once
// A text field of the account forms: the kit's field with a placeholder label over it while it is
// empty, the phone or number pad or secure entry by kind, and a signal when editing ends (focus leaves
// it or Return is pressed).
#include "kit/views/TextField.h"

class QLabel;

class FormTextField : public kit::TextField
{
    Q_OBJECT
public:
    enum class Kind { Text, Phone, Digits, Password };

    FormTextField(const QString &objectName, const QString &placeholder, Kind kind, QWidget *parent = nullptr);

    // The label shown over the field exactly while the field is empty.
    QLabel *placeholderLabel() const { return m_placeholder; }

Q_SIGNALS:
    void didEndEditing();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_placeholder;
};
