#include "kit/views/Animation.h"

#include <QPropertyAnimation>
#include <QWidget>

namespace kit::Animation {
namespace {
double g_scale = 1.0;
}

void setTimeScale(double scale) { g_scale = qMax(0.0, scale); }
double timeScale() { return g_scale; }
int scaled(int ms) { return int(ms * g_scale); }

void animate(QWidget *widget, const QByteArray &property, const QVariant &from, const QVariant &to, int ms,
             std::function<void()> done, const QEasingCurve &easing)
{
    const int duration = scaled(ms);
    if (duration <= 0) {
        widget->setProperty(property.constData(), to);
        if (done)
            done();
        return;
    }
    auto *animation = new QPropertyAnimation(widget, property, widget);
    animation->setDuration(duration);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setEasingCurve(easing);
    if (done)
        QObject::connect(animation, &QPropertyAnimation::finished, widget, std::move(done));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace kit::Animation
