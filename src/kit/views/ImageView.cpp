/*
 * Shows one image, either set directly or fetched through the shared ImageLoader with a
 * placeholder shown meanwhile; m_url ties each asynchronous answer to the latest request. Any
 * change to the image, content mode or corner radius marks the cached drawing stale. paintEvent
 * gets the drawing from drawn(), which first looks in QPixmapCache under a key of image, pixel
 * size, ratio, radius and mode, and paints a new pixmap only when none is found.
 */
#include "kit/views/ImageView.h"

#include "kit/views/ImageLoader.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace kit {

ImageView::ImageView(QWidget *parent) : QWidget(parent) {}

ImageView::ImageView(const QImage &image, QWidget *parent) : QWidget(parent), m_image(image) {}

// An image set here replaces whatever an earlier URL would still bring.
void ImageView::setImage(const QImage &image)
{
    // Clearing m_url makes any pending completion fail its URL check, so a late download cannot
    // overwrite this image.
    m_url = QUrl();
    showImage(image);
}

void ImageView::showImage(const QImage &image)
{
    m_image = image;
    m_stale = true;
    update();
}

void ImageView::setContentMode(ContentMode mode)
{
    m_contentMode = mode;
    m_stale = true;
    update();
}

void ImageView::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    m_stale = true;
    update();
}

void ImageView::setImageWithURL(const QUrl &url, const QImage &placeholder)
{
    m_url = url;
    showImage(placeholder);
    ImageLoader::shared().loadImage(url, this, [this, url](const QImage &image) {
        // A later call may have asked for another image meanwhile, or set one.
        if (url == m_url && !image.isNull())
            showImage(image);
    });
}

QSize ImageView::sizeHint() const { return m_image.isNull() ? QSize(0, 0) : m_image.size(); }

QRectF ImageView::targetRect() const
{
    const QSizeF bounds = size();
    QSizeF drawn = m_image.size();
    switch (m_contentMode) {
    case ContentMode::ScaleToFill:
        // ScaleToFill stretches the image to the whole widget, ignoring its aspect ratio.
        return rect();
    case ContentMode::AspectFit:
        drawn.scale(bounds, Qt::KeepAspectRatio);
        break;
    case ContentMode::AspectFill:
        drawn.scale(bounds, Qt::KeepAspectRatioByExpanding);
        break;
    case ContentMode::Center:
        break;
    }
    // The drawn size is centred. Example: a 200x100 image in a 100x100 view becomes 100x50 at y 25
    // under AspectFit, and 200x100 at x -50 under AspectFill.
    return QRectF(QPointF((bounds.width() - drawn.width()) / 2, (bounds.height() - drawn.height()) / 2), drawn);
}

const QPixmap &ImageView::drawn()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    // The cache key below covers everything drawn, so a stale flag alone never reuses an outdated
    // pixmap.
    if (!m_stale && m_drawn.size() == pixels)
        return m_drawn;
    m_stale = false;
    // Rows of a list show the same pictures again and again: one drawing serves every view of that size.
    const QString key = QStringLiteral("kit.ImageView/%1/%2x%3@%4/%5/%6")
                            .arg(m_image.cacheKey())
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(ratio)
                            .arg(m_cornerRadius)
                            .arg(int(m_contentMode));
    if (QPixmapCache::find(key, &m_drawn))
        return m_drawn;
    m_drawn = QPixmap(pixels);
    m_drawn.setDevicePixelRatio(ratio);
    m_drawn.fill(Qt::transparent);
    QPainter painter(&m_drawn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_cornerRadius > 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(rect(), m_cornerRadius, m_cornerRadius);
        painter.setClipPath(clip);
    }
    // AspectFill and Center can spill past the bounds, so they are clipped; IntersectClip keeps
    // any rounded clip already set.
    if (m_contentMode != ContentMode::AspectFit && m_contentMode != ContentMode::ScaleToFill)
        painter.setClipRect(rect(), Qt::IntersectClip);
    painter.drawImage(targetRect(), m_image);
    painter.end();
    QPixmapCache::insert(key, m_drawn);
    return m_drawn;
}

void ImageView::paintEvent(QPaintEvent *)
{
    // With no image or no area, nothing is painted.
    if (m_image.isNull() || size().isEmpty())
        return;
    QPainter(this).drawPixmap(0, 0, drawn());
}

} // namespace kit
