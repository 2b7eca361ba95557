#pragma once
// The countdown of a "获取验证码" button after a code was requested: once a tick the button shows
// the seconds left (60s down to 1s) and takes no touches; the tick after 1s returns it to idle.
#include <QObject>
#include <QPointer>

class QPushButton;
class QTimer;

class CodeCountdown : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSeconds = 60;

    // `cornerRadius` in points; the countdown owns the button's look from now on.
    CodeCountdown(QPushButton *button, qreal cornerRadius);

    // Starts the timer; does nothing and answers false while a countdown runs.
    bool start();
    bool isRunning() const { return m_timer != nullptr; }
    // Stops and drops the timer and returns the button to idle.
    void stop();
    // One tick: what the timer runs.
    void changeGetVerificationBtnState();
    int timeCount() const { return m_timeCount; }

    // The time between ticks, one second unless a test shortens it.
    static int tickInterval();
    static void setTickInterval(int milliseconds);

private:
    void showIdle();
    void showCounting();
    void applyColours(const char *background, const char *text);

    QPointer<QPushButton> m_button;
    qreal m_cornerRadius;
    QTimer *m_timer = nullptr;
    int m_timeCount = kSeconds;
};
