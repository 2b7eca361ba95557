#include "kit/views/FlatButton.h"

#include <QEvent>
#include <QPainter>

namespace kit {

FlatButton::FlatButton(const QString &title, QWidget *parent) : QPushButton(title, parent)
{
    setFocusPolicy(Qt::NoFocus);
    m_staticTitle.setTextFormat(Qt::PlainText);
}

void FlatButton::setFillColor(const QColor &color)
{
    m_fill = color;
    update();
}

void FlatButton::setBorderColor(const QColor &color)
{
    m_border = color;
    update();
}

void FlatButton::setTitleColor(const QColor &color)
{
    m_title = color;
    update();
}

void FlatButton::setCornerRadius(qreal radius)
{
    m_radius = radius;
    update();
}

void FlatButton::setPadding(int horizontal, int vertical)
{
    m_horizontalPadding = horizontal;
    m_verticalPadding = vertical;
    updateGeometry();
}

QSize FlatButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int border = m_border.isValid() ? 1 : 0;
    return {metrics.horizontalAdvance(text()) + 2 * (m_horizontalPadding + border),
            metrics.height() + 2 * (m_verticalPadding + border)};
}

void FlatButton::changeEvent(QEvent *event)
{
    // A new font lays the title out again.
    if (event->type() == QEvent::FontChange)
        m_laidOut = QString();
    QPushButton::changeEvent(event);
}

const QStaticText &FlatButton::staticTitle()
{
    if (m_laidOut != text()) {
        m_laidOut = text();
        m_staticTitle.setText(m_laidOut);
        m_staticTitle.prepare(QTransform(), font());
    }
    return m_staticTitle;
}

void FlatButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(m_border.isValid() ? QPen(m_border, 1) : QPen(Qt::NoPen));
    painter.setBrush(m_fill);
    const qreal radius = qMin(m_radius, height() / 2.0);
    painter.drawRoundedRect(frame, radius, radius);
    const QStaticText &title = staticTitle();
    const QSizeF size = title.size();
    painter.setFont(font());
    painter.setPen(m_title);
    painter.drawStaticText(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), title);
}

} // namespace kit
