#pragma once
// The stand-in's notion of now; tests move it forward instead of sleeping.
#include <QDateTime>

namespace standin {

class Clock
{
public:
    QDateTime now() const { return QDateTime::currentDateTimeUtc().addSecs(m_offsetSeconds); }
    qint64 nowSeconds() const { return now().toSecsSinceEpoch(); }
    void advance(qint64 seconds) { m_offsetSeconds += seconds; }

private:
    qint64 m_offsetSeconds = 0;
};

} // namespace standin
