#pragma once
// The stand-in's notion of now; tests move it forward instead of sleeping.
#include <QDateTime>

namespace standin {

class Clock
{
public:
    QDateTime now() const
    {
        const QDateTime base = m_frozenAt.isValid() ? m_frozenAt : QDateTime::currentDateTimeUtc();
        return base.addSecs(m_offsetSeconds);
    }
    qint64 nowSeconds() const { return now().toSecsSinceEpoch(); }
    void advance(qint64 seconds) { m_offsetSeconds += seconds; }
    // Stops the clock where it is, so that only advance() moves it: a test's limits then hold however slowly
    // the machine runs.
    void freeze() { m_frozenAt = QDateTime::currentDateTimeUtc(); }

private:
    QDateTime m_frozenAt;
    qint64 m_offsetSeconds = 0;
};

} // namespace standin
