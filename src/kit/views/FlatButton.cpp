/*
 * Every setter that changes appearance marks the cached pixmap stale and schedules a repaint.
 * paintEvent then copies the pixmap returned by drawn(), which redraws it only when it is stale,
 * when its device-pixel size changed, or when the title differs from the one drawn. Padding
 * changes only the size hint, so it calls updateGeometry instead.
 */
#include "kit/views/FlatButton.h"

#include <QEvent>
#include <QPainter>

namespace kit {

FlatButton::FlatButton(const QString &title, QWidget *parent) : QPushButton(title, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void FlatButton::setFillColor(const QColor &color)
{
    m_fill = color;
    restyle();
}

void FlatButton::setBorderColor(const QColor &color)
{
    m_border = color;
    restyle();
}

void FlatButton::setTitleColor(const QColor &color)
{
    m_title = color;
    restyle();
}

void FlatButton::setCornerRadius(qreal radius)
{
    m_radius = radius;
    restyle();
}

void FlatButton::setPadding(int horizontal, int vertical)
{
    m_horizontalPadding = horizontal;
    m_verticalPadding = vertical;
    // Padding affects only sizeHint; drawing always centres the title in the whole rect less the
    // border.
    updateGeometry();
}

void FlatButton::restyle()
{
    m_stale = true;
    update();
}

int FlatButton::borderWidth() const { return m_border.isValid() ? 1 : 0; }

QRect FlatButton::titleRect() const
{
    const int border = borderWidth();
    return rect().adjusted(border, border, -border, -border);
}

QSize FlatButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int border = borderWidth();
    // Example: text 60 wide, horizontal padding 12 and a border give a width of 60 + 2*(12+1) =
    // 86.
    return {metrics.horizontalAdvance(text()) + 2 * (m_horizontalPadding + border),
            metrics.height() + 2 * (m_verticalPadding + border)};
}

void FlatButton::changeEvent(QEvent *event)
{
    // A font change is not among the values drawn() compares, so it must mark the cache stale
    // here.
    if (event->type() == QEvent::FontChange)
        m_stale = true;
    QPushButton::changeEvent(event);
}

const QPixmap &FlatButton::drawn()
{
    const qreal ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels, so it stays sharp on high-DPI screens and a ratio
    // change forces a redraw.
    const QSize pixels = size() * ratio;
    if (!m_stale && m_drawn.size() == pixels && m_drawnTitle == text())
        return m_drawn;
    m_stale = false;
    m_drawnTitle = text();
    m_drawn = QPixmap(pixels);
    m_drawn.setDevicePixelRatio(ratio);
    m_drawn.fill(Qt::transparent);
    QPainter painter(&m_drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_border.isValid() ? QPen(m_border, 1) : QPen(Qt::NoPen));
    painter.setBrush(m_fill);
    // The radius is capped at half the height; for example, height 30 with radius 20 draws corners
    // of 15, a pill shape.
    const qreal radius = qMin(m_radius, height() / 2.0);
    // The half-pixel inset puts the 1-pixel border on pixel centres, inside the pixmap.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.setFont(font());
    painter.setPen(m_title);
    painter.drawText(titleRect(), Qt::AlignCenter, m_drawnTitle);
    return m_drawn;
}

void FlatButton::paintEvent(QPaintEvent *)
{
    // An empty size would give an empty pixmap, so nothing is drawn.
    if (size().isEmpty())
        return;
    QPainter(this).drawPixmap(0, 0, drawn());
}

} // namespace kit
