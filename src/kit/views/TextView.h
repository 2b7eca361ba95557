#pragma once
// A multi-line text view with a placeholder, a delegate told when editing begins and ends and
// when the text changes, and the "TextViewTextDidChange" notification (userInfo "object": the view).
#include "kit/core/DelegateRef.h"

#include <QPlainTextEdit>

namespace kit {

class TextView;

class TextViewDelegate
{
public:
    virtual ~TextViewDelegate() = default;
    virtual void textViewDidBeginEditing(TextView *) {}
    virtual void textViewDidEndEditing(TextView *) {}
    virtual void textViewDidChange(TextView *) {}
};

class TextView : public QPlainTextEdit
{
    Q_OBJECT
public:
    static inline const QString kTextDidChangeNotification = QStringLiteral("TextViewTextDidChange");

    explicit TextView(QWidget *parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString &text) { setPlainText(text); }
    QString placeholder() const { return placeholderText(); }
    void setPlaceholder(const QString &placeholder) { setPlaceholderText(placeholder); }

    void setDelegate(std::weak_ptr<TextViewDelegate> delegate) { m_delegate.set(std::move(delegate)); }
    void setDelegate(TextViewDelegate *delegate) { m_delegate.set(delegate); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    DelegateRef<TextViewDelegate> m_delegate;
};

} // namespace kit
