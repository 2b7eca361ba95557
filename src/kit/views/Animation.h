#pragma once
// The platform's standard animations: 0.3 s, scaled by a global factor that tests set to 0.
#include <QByteArray>
#include <QEasingCurve>
#include <QVariant>

#include <functional>

class QWidget;

namespace kit::Animation {

constexpr int kStandardMs = 300;

// 1 by default; 0 makes every animation end at once (its completion runs before animate returns).
void setTimeScale(double scale);
double timeScale();
int scaled(int ms);

// Animates `property` of `widget` from `from` to `to` along `easing`; `done` runs when it ends. The animation
// dies with the widget, and `done` with it.
void animate(QWidget *widget, const QByteArray &property, const QVariant &from, const QVariant &to, int ms,
             std::function<void()> done = {}, const QEasingCurve &easing = QEasingCurve::OutCubic);
// As animate, with the user's input to `blocked` and everything in it swallowed until the animation ends: a
// transition takes no touch.
void animateBlockingInput(QWidget *blocked, QWidget *widget, const QByteArray &property, const QVariant &from,
                          const QVariant &to, int ms, std::function<void()> done = {});
// Fades `widget` out over `ms` while it swallows the user's input, then runs `done` (which hides, lowers or
// removes it) and shows it opaque again: a closing card keeps taking the taps meant for it until it is gone, so
// a second tap never falls through to what lies under it.
void fadeOut(QWidget *widget, int ms, std::function<void()> done);

} // namespace kit::Animation
