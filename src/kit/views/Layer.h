#pragma once
// What the platform's view layers add to a view: rounded corners that clip the content, and a border.
#include <QColor>

class QWidget;

namespace kit::Layer {

// Rounds the view's corners by `radius` points and clips it (children included) to the rounded shape;
// the shape follows the view's size. A radius of 0 removes the rounding.
void setCornerRadius(QWidget *view, qreal radius);
qreal cornerRadius(const QWidget *view);

// Draws a border of `width` points in `color` along the view's edge, above its content.
void setBorder(QWidget *view, qreal width, const QColor &color);
// The border drawn along the view's edge: width 0 (and an invalid colour) when it has none.
qreal borderWidth(const QWidget *view);
QColor borderColor(const QWidget *view);

} // namespace kit::Layer
