/*
 * Drives a verification-code button through its countdown. start creates a timer owned by the
 * countdown, and the timer calls changeGetVerificationBtnState on each tick. Each tick shows the
 * current count, decrements it and stops once the count passes zero. stop deletes the timer,
 * resets the count to kSeconds and restores the idle look. The button is held through a QPointer,
 * so every styling step skips it once it is gone. The tick interval is shared by all countdowns
 * and is read only when start creates a timer.
 */
#include "account/CodeCountdown.h"

#include <QPushButton>
#include <QTimer>

namespace {
int g_tickInterval = 1000;
const QString kIdleTitle = QStringLiteral("获取验证码");
} // namespace

CodeCountdown::CodeCountdown(QPushButton *button, qreal cornerRadius) : m_button(button), m_cornerRadius(cornerRadius)
{
    showIdle();
}

int CodeCountdown::tickInterval() { return g_tickInterval; }
void CodeCountdown::setTickInterval(int milliseconds) { g_tickInterval = milliseconds; }

bool CodeCountdown::start()
{
    if (isRunning())
        return false;
    // Parented to the countdown, so the timer is destroyed with it even if stop never runs.
    m_timer = new QTimer(this);
    m_timer->setInterval(g_tickInterval);
    connect(m_timer, &QTimer::timeout, this, &CodeCountdown::changeGetVerificationBtnState);
    m_timer->start();
    return true;
}

void CodeCountdown::stop()
{
    if (m_timer) {
        // Stopping may happen inside the timer's own tick: let it go once the tick is over.
        m_timer->stop();
        m_timer->deleteLater();
        m_timer = nullptr;
    }
    // Reset here, not in start, so a stop before any tick and a stop after the last tick both
    // leave the next countdown starting from 60.
    m_timeCount = kSeconds;
    showIdle();
}

void CodeCountdown::changeGetVerificationBtnState()
{
    if (m_button) {
        m_button->setEnabled(false);
        m_button->setText(QStringLiteral("%1s").arg(m_timeCount));
    }
    --m_timeCount;
    showCounting();
    // Tracing kSeconds 60: tick 1 shows "60s" and leaves 59, and tick 60 shows "1s" and leaves 0.
    // Tick 61 writes "0s", drops the count to -1 and stops, and stop puts the idle title back
    // within the same tick.
    if (m_timeCount == -1)
        stop();
}

void CodeCountdown::showIdle()
{
    if (!m_button)
        return;
    m_button->setEnabled(true);
    m_button->setText(kIdleTitle);
    applyColours("#ffffff", "#67a9eb");
}

void CodeCountdown::showCounting() { applyColours("#c2c2c2", "#ffffff"); }

void CodeCountdown::applyColours(const char *background, const char *text)
{
    if (!m_button)
        return;
    m_button->setStyleSheet(QStringLiteral("QPushButton{background-color:%1;color:%2;border:none;border-radius:%3px;}")
                                .arg(QLatin1String(background), QLatin1String(text))
                                .arg(m_cornerRadius));
}
