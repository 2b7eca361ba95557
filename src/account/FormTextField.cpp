#include "account/FormTextField.h"

#include "kit/Screen.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

FormTextField::FormTextField(const QString &objectName, const QString &placeholder, Kind kind, QWidget *parent)
    : kit::TextField(parent), m_placeholder(new QLabel(placeholder, this))
{
    setObjectName(objectName);
    m_placeholder->setObjectName(objectName + QStringLiteral("Label"));
    m_placeholder->setTextFormat(Qt::PlainText);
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
    connect(this, &QLineEdit::textChanged, m_placeholder, [this](const QString &text) {
        m_placeholder->setHidden(!text.isEmpty());
    });
}

void FormTextField::focusOutEvent(QFocusEvent *event)
{
    kit::TextField::focusOutEvent(event);
    Q_EMIT didEndEditing();
}

void FormTextField::resizeEvent(QResizeEvent *event)
{
    kit::TextField::resizeEvent(event);
    const QMargins margins = textMargins();
    m_placeholder->setGeometry(rect().marginsRemoved(margins).adjusted(4, 0, -4, 0));
}

void endEditing(QWidget *root)
{
    QWidget *focused = QApplication::focusWidget();
    if (focused && root && root->isAncestorOf(focused))
        focused->clearFocus();
}

namespace {

class BackgroundTouchFilter : public QObject
{
public:
    explicit BackgroundTouchFilter(QWidget *root) : QObject(root), m_root(root) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_root && event->type() == QEvent::MouseButtonPress)
            endEditing(m_root);
        return false;
    }

private:
    QWidget *m_root;
};

} // namespace

void endEditingOnBackgroundTouch(QWidget *root)
{
    root->installEventFilter(new BackgroundTouchFilter(root));
}
