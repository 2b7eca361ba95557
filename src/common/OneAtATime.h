#pragma once
// The state-changing requests of a screen go one at a time. The tapped button takes no tap from the tap until
// its turn is over: every request of it answered or failed, and the message that tells the outcome gone (a
// transient message once it has stood its time, an alert once it is closed); a second tap in that time would
// act twice. Before anything is sent (a position fix still to come) a tap on another button of the screen takes
// the turn over; once a request is on its way, no tap sends anything until the turn is over.
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QPushButton;

class OneAtATime
{
public:
    OneAtATime();

    // False while a turn is on; otherwise `button` (when given) holds the turn and is inactive, and a button that
    // held it before takes taps again.
    bool begin(QPushButton *button);
    // A request of the turn goes now (a turn may send several).
    void sending() { ++m_waiting; }
    // An alert tells an outcome: the turn waits until the block returned runs (as the alert closes); the block
    // does nothing once this is gone.
    std::function<void()> telling();
    // A request was answered or failed (or an alert closed) with nothing more to tell, or nothing was sent after
    // all: once nothing else is awaited, the button takes taps again.
    void done();
    // A request was answered or failed, told by a transient message that stands `seconds`: the turn waits until
    // it has gone (a later message replaces an earlier one, so the latest counts).
    void doneAfter(double seconds);
    bool isSending() const { return m_waiting > 0 || m_message.isActive(); }

private:
    void endIfOver();

    QPointer<QPushButton> m_button;
    int m_waiting = 0;
    QTimer m_message;
    // What telling()'s blocks reach this through.
    std::shared_ptr<OneAtATime *> m_self = std::make_shared<OneAtATime *>(this);
};
