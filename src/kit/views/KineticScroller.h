#pragma once
// The arithmetic of finger scrolling: the release velocity of a drag, the glide that follows it
// and the rubber band past the edges. Times are milliseconds, distances points.
#include <QPointF>
#include <QtGlobal>

#include <array>

namespace kit {

class KineticScroller
{
public:
    // Per millisecond, the glide keeps this share of its speed (a phone's "normal" deceleration).
    static constexpr qreal kDecelerationRate = 0.998;
    // A glide stops below this speed (points per millisecond).
    static constexpr qreal kStopSpeed = 0.01;
    static constexpr qreal kMaxSpeed = 8.0;

    void beginDrag(QPointF position, qint64 timeMs);
    void dragTo(QPointF position, qint64 timeMs);
    // Velocity over the last 100 ms of the drag; zero when the finger rested before lifting.
    QPointF releaseVelocity(qint64 timeMs) const;

    // Distance covered `elapsedMs` after a glide began with `velocity`.
    static QPointF glideDistance(QPointF velocity, qreal elapsedMs);
    // Where a glide comes to rest, relative to where it began.
    static QPointF glideTotal(QPointF velocity);
    // How long a glide runs until it drops below the stop speed.
    static qreal glideDuration(QPointF velocity);
    // The visible part of a pull `overshoot` points past an edge of a view `dimension` long.
    static qreal rubberBand(qreal overshoot, qreal dimension);

private:
    struct Sample
    {
        QPointF position;
        qint64 timeMs = 0;
    };
    static constexpr int kSamples = 8;
    std::array<Sample, kSamples> m_samples{};
    int m_count = 0;
    int m_next = 0;
};

} // namespace kit
