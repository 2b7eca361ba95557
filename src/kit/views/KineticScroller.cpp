/*
 * A ring buffer of drag samples gives the release velocity, and pure functions model the glide
 * after it as exponential decay by kDecelerationRate per millisecond, plus a rubber-band curve
 * past the edges. beginDrag opens each drag by resetting the buffer, then dragTo records each
 * move.
 */
#include "kit/views/KineticScroller.h"

#include <QLineF>

#include <cmath>

namespace kit {
namespace {
constexpr qint64 kVelocityWindowMs = 100;

qreal clampSpeed(qreal v) { return qBound(-KineticScroller::kMaxSpeed, v, KineticScroller::kMaxSpeed); }
} // namespace

void KineticScroller::beginDrag(QPointF position, qint64 timeMs)
{
    m_count = 0;
    m_next = 0;
    dragTo(position, timeMs);
}

void KineticScroller::dragTo(QPointF position, qint64 timeMs)
{
    m_samples[m_next] = {position, timeMs};
    // Eight slots: from the ninth sample on, the oldest is overwritten.
    m_next = (m_next + 1) % kSamples;
    m_count = qMin(m_count + 1, kSamples);
}

QPointF KineticScroller::releaseVelocity(qint64 timeMs) const
{
    // One sample gives no velocity.
    if (m_count < 2)
        return {};
    const Sample &last = m_samples[(m_next + kSamples - 1) % kSamples];
    if (timeMs - last.timeMs > kVelocityWindowMs)
        return {};
    // The oldest sample still inside the window gives the average speed of the flick.
    const Sample *first = &last;
    for (int i = 2; i <= m_count; ++i) {
        const Sample &s = m_samples[(m_next + kSamples - i) % kSamples];
        if (last.timeMs - s.timeMs > kVelocityWindowMs)
            break;
        first = &s;
    }
    // At least 8 ms is assumed, so two samples a millisecond apart cannot spike the speed. 40
    // points in 20 ms gives 2 points/ms; anything beyond ±8 is clamped.
    const qreal dt = qMax<qint64>(last.timeMs - first->timeMs, 8);
    const QPointF v = (last.position - first->position) / dt;
    return {clampSpeed(v.x()), clampSpeed(v.y())};
}

QPointF KineticScroller::glideDistance(QPointF velocity, qreal elapsedMs)
{
    const qreal lnRate = std::log(kDecelerationRate);
    // The integral of v·rate^t: v·(rate^t − 1)/ln rate, which tends to glideTotal as t grows.
    return velocity * ((std::pow(kDecelerationRate, elapsedMs) - 1.0) / lnRate);
}

// With velocity 2, −1/ln 0.998 ≈ 499.5, so the glide rests about 999 points further on.
QPointF KineticScroller::glideTotal(QPointF velocity) { return velocity * (-1.0 / std::log(kDecelerationRate)); }

qreal KineticScroller::glideDuration(QPointF velocity)
{
    const qreal speed = qMax(std::abs(velocity.x()), std::abs(velocity.y()));
    if (speed <= kStopSpeed)
        return 0;
    // For a speed of 2: ln(0.01/2)/ln 0.998 ≈ −5.298/−0.002 ≈ 2646 ms.
    return std::log(kStopSpeed / speed) / std::log(kDecelerationRate);
}

qreal KineticScroller::rubberBand(qreal overshoot, qreal dimension)
{
    if (dimension <= 0)
        return 0;
    const qreal sign = overshoot < 0 ? -1 : 1;
    const qreal d = std::abs(overshoot);
    // The visible part nears `dimension` but never reaches it: pulling one full dimension shows (1
    // − 1/1.55) ≈ 0.355 of it, with the sign of the pull kept.
    return sign * (1.0 - 1.0 / (d * 0.55 / dimension + 1.0)) * dimension;
}

} // namespace kit
