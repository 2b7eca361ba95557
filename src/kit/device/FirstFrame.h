#pragma once
// Start-up work the user does not see yet (the push channel, the position source) waits until the
// app's window has shown its first frame, and then runs in the order it was asked for. The first frame is
// out when a paint pass has ended (and so was flushed to the screen) with every widget the window shows drawn
// at least once: a part shown after the first pass is waited for. Without a watched window, or once its first
// frame is out, work runs at once.
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>

namespace kit {

class FirstFrame : public QObject
{
    Q_OBJECT
public:
    // Holds back work until `window`'s first frame; call before the event loop draws it.
    static void watch(QWidget *window);
    // Runs `work` now, or after the watched window's first frame; skipped if `context` is gone by then.
    static void whenShown(QObject *context, std::function<void()> work);
    static bool isWaiting();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Pending
    {
        QPointer<QObject> context;
        std::function<void()> work;
    };

    static FirstFrame &instance();
    void passEnded();
    bool everythingShownIsDrawn() const;
    void open();

    QPointer<QWidget> m_window;
    bool m_waiting = false;
    bool m_passEnding = false;
    QSet<const QObject *> m_drawn;
    QList<Pending> m_pending;
};

} // namespace kit
