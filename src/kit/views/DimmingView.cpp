/*
 * Paints the whole widget with black at the stored alpha on every paint.
 */
#include "kit/views/DimmingView.h"

#include <QPainter>

namespace kit {

void DimmingView::paintEvent(QPaintEvent *)
{
    QColor black(Qt::black);
    black.setAlphaF(float(m_alpha));
    QPainter(this).fillRect(rect(), black);
}

} // namespace kit
