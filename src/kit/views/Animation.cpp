/*
 * Runs property animations and fade-outs whose durations pass through a process-wide scale; a
 * zero-length result applies the end state and runs the completion at once. Animations belong to
 * their widget and delete themselves when stopped.
 */
#include "kit/views/Animation.h"

#include "kit/views/InputBlock.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPropertyAnimation>
#include <QVariantAnimation>
#include <QWidget>

#include <memory>

namespace kit::Animation {
namespace {
double g_scale = 1.0;
}

// Negative scales clamp to 0; scaled truncates, so 300 ms at 0.5 is 150 and at 0.001 is 0, which
// ends an animation at once.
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
    // The widget is the connection's context, so done never runs after the widget is gone.
    if (done)
        QObject::connect(animation, &QPropertyAnimation::finished, widget, std::move(done));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void animateBlockingInput(QWidget *blocked, QWidget *widget, const QByteArray &property, const QVariant &from,
                          const QVariant &to, int ms, std::function<void()> done)
{
    // The shared block lives in the finish handler: it lifts before done runs, or when the
    // animation dies unfinished with its widget.
    auto block = std::make_shared<InputBlock>(blocked);
    animate(widget, property, from, to, ms, [block, done = std::move(done)]() mutable {
        block.reset();
        if (done)
            done();
    });
}

void fadeOut(QWidget *widget, int ms, std::function<void()> done)
{
    const int duration = scaled(ms);
    // A zero length runs done without blocking input or touching opacity.
    if (duration <= 0) {
        if (done)
            done();
        return;
    }
    auto block = std::make_shared<InputBlock>(widget);
    // A widget that draws through an effect of its own keeps it, and only waits as long before it goes.
    QPointer<QGraphicsOpacityEffect> fade;
    // Only a widget without an effect gets an opacity effect; otherwise fade stays null and the
    // animation merely takes time.
    if (!widget->graphicsEffect()) {
        fade = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(fade);
    }
    auto *animation = new QVariantAnimation(widget);
    animation->setDuration(duration);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    QObject::connect(animation, &QVariantAnimation::valueChanged, widget, [fade](const QVariant &opacity) {
        if (fade)
            fade->setOpacity(opacity.toReal());
    });
    QObject::connect(animation, &QVariantAnimation::finished, widget,
                     [widget, fade, block, done = std::move(done)]() mutable {
                         // The effect is removed only while it is still the installed one, leaving
                         // the widget opaque before the block lifts and done runs.
                         if (fade && widget->graphicsEffect() == fade)
                             widget->setGraphicsEffect(nullptr);
                         block.reset();
                         if (done)
                             done();
                     });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace kit::Animation
