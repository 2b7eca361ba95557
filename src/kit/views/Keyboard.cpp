/*
 * Keyboard turns focus changes into the show and hide notifications a phone's keyboard would post.
 * The shared instance connects to QApplication::focusChanged when it is first built; each change
 * computes a keyboard frame for the window that has or had focus and posts through the default
 * NotificationCenter. A show is posted on every move into editable text, a hide only once, when
 * focus leaves text after a show. endEditing and the background-touch filter only clear focus,
 * which then drives the hide through the same path.
 */
#include "kit/views/Keyboard.h"

#include "kit/core/NotificationCenter.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <cmath>

namespace kit {
namespace {
// A phone keyboard is 216 points high on a 320-point wide screen and grows with the width.
constexpr qreal kHeightPerWidth = 216.0 / 320.0;
// Sent to observers in seconds; nothing in this file animates.
constexpr qreal kAnimationSeconds = 0.25;
} // namespace

Keyboard &Keyboard::shared()
{
    static Keyboard keyboard;
    return keyboard;
}

Keyboard::Keyboard() { connect(qApp, &QApplication::focusChanged, this, &Keyboard::focusChanged); }

QRect Keyboard::frameIn(const QWidget *window)
{
    const QSize size = window ? window->size() : QSize();
    // A 640-wide, 480-high window gets a height of lround(640 × 0.675) = 432, so the frame is (0,
    // 48, 640, 432).
    const int height = int(std::lround(size.width() * kHeightPerWidth));
    return QRect(0, size.height() - height, size.width(), height);
}

bool Keyboard::isTextInput(const QWidget *widget)
{
    // A read-only editor counts as no text input, so moving focus to one hides the keyboard.
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    if (const auto *rich = qobject_cast<const QTextEdit *>(widget))
        return !rich->isReadOnly();
    return false;
}

void Keyboard::focusChanged(QWidget *old, QWidget *now)
{
    // The new focus's window sizes the frame; when focus leaves the application (now is null), the
    // old focus's window does.
    const QWidget *window = now ? now->window() : old ? old->window() : nullptr;
    const QVariantMap userInfo{{kFrameKey, frameIn(window)}, {kDurationKey, kAnimationSeconds}};
    if (isTextInput(now)) {
        // Posted again for each field, as a phone does when editing moves to another field.
        m_shown = true;
        NotificationCenter::defaultCenter().postNotificationName(kWillShowNotification, userInfo);
    } else if (m_shown) {
        m_shown = false;
        NotificationCenter::defaultCenter().postNotificationName(kWillHideNotification, userInfo);
    }
}

void Keyboard::endEditing(QWidget *view)
{
    QWidget *focus = QApplication::focusWidget();
    // Focus outside `view` is left alone.
    if (view && focus && (focus == view || view->isAncestorOf(focus)))
        focus->clearFocus();
}

namespace {

class BackgroundTouchFilter : public QObject
{
public:
    explicit BackgroundTouchFilter(QWidget *view) : QObject(view), m_view(view) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_view && event->type() == QEvent::MouseButtonPress)
            Keyboard::endEditing(m_view);
        // The press is never consumed: it still reaches the view after editing ends.
        return false;
    }

private:
    QWidget *m_view;
};

} // namespace

// The filter is parented to the view and lives as long as it; each call adds another filter.
void Keyboard::endEditingOnBackgroundTouch(QWidget *view) { view->installEventFilter(new BackgroundTouchFilter(view)); }

} // namespace kit
