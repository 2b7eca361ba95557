#include "common/FullWindowPhotoView.h"

#include "kit/views/ImageView.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>

FullWindowPhotoView::FullWindowPhotoView(const QImage &image, QWidget *window)
    : QWidget(window),
      imageView(new kit::ImageView(image, this)),
      m_opacity(new QGraphicsOpacityEffect(this))
{
    setObjectName(QStringLiteral("fullWindowPhoto"));
    imageView->setObjectName(QStringLiteral("fullWindowImage"));
    setGraphicsEffect(m_opacity);
}

qreal FullWindowPhotoView::alpha() const { return m_opacity->opacity(); }

void FullWindowPhotoView::setAlpha(qreal alpha) { m_opacity->setOpacity(alpha); }

void FullWindowPhotoView::paintEvent(QPaintEvent *) { QPainter(this).fillRect(rect(), Qt::black); }

void FullWindowPhotoView::mousePressEvent(QMouseEvent *event)
{
    // Nothing under the photo takes the touch.
    event->accept();
}

void FullWindowPhotoView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (rect().contains(event->position().toPoint()) && tapBlock)
        tapBlock();
}
