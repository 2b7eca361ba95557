#pragma once
// The state-changing requests of a screen go one at a time. The tapped button takes no tap from the tap until
// the reply or failure. Before anything is sent (a position fix still to come) a tap on another button of the
// screen takes the turn over; once a request is on its way, no tap sends anything until it is answered.
#include <QPointer>

class QPushButton;

class OneAtATime
{
public:
    // False while a request is on its way; otherwise `button` (when given) holds the turn and is inactive,
    // and a button that held it before takes taps again.
    bool begin(QPushButton *button);
    // The request of the turn goes now.
    void sending() { m_sending = true; }
    // The reply or failure came, or nothing was sent after all: the button takes taps again.
    void done();
    bool isSending() const { return m_sending; }

private:
    QPointer<QPushButton> m_button;
    bool m_sending = false;
};
