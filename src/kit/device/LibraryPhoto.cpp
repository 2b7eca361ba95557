/*
 * Makes album photos either from a file path, which is read again each time an image is asked for,
 * or from an image held in memory, and scales them down for the screen and for thumbnails. Every
 * rendition goes through fitted, which either scales the held image or decodes the file already
 * shrunk through readScaledDown. No rendition is ever larger than its source. The free functions
 * share readScaledDown, which has the image reader decode at a smaller size instead of reading the
 * whole file and scaling it afterwards.
 */
#include "kit/device/LibraryPhoto.h"

#include "kit/views/Screen.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

namespace kit {

LibraryPhoto LibraryPhoto::fromFile(const QString &path)
{
    LibraryPhoto photo;
    // Only the path and the byte size are kept here; no pixel is read until an image is asked for.
    photo.m_path = path;
    photo.m_byteSize = QFileInfo(path).size();
    return photo;
}

LibraryPhoto LibraryPhoto::fromImage(const QImage &image, qint64 byteSize)
{
    LibraryPhoto photo;
    photo.m_image = image;
    photo.m_byteSize = byteSize;
    return photo;
}

QImage LibraryPhoto::fullResolutionImage() const
{
    // An empty path marks a photo that lives in memory, and its held image is returned as it is.
    if (m_path.isEmpty())
        return m_image;
    QImageReader reader(m_path);
    // Auto-transform applies the file's orientation metadata, so the image comes out upright.
    reader.setAutoTransform(true);
    return reader.read();
}

QImage LibraryPhoto::fitted(const QSize &box) const
{
    // boundedTo keeps the box within the image's own size, so the image is never enlarged: a
    // 300×200 image asked to fit 1024×1024 keeps its 300×200.
    if (m_path.isEmpty())
        return m_image.isNull()
                   ? QImage()
                   : m_image.scaled(box.boundedTo(m_image.size()), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return readFittedImage(m_path, box);
}

QImage LibraryPhoto::screenSizeImage() const
{
    // Without a primary screen the ratio is 1, so the screen's logical size is used as its pixel
    // size.
    const qreal ratio = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1;
    const QSize screen = Screen::size() * ratio;
    // Either orientation of the screen: the photo keeps its own.
    const int longer = qMax(screen.width(), screen.height());
    const int shorter = qMin(screen.width(), screen.height());
    // The photo is first fitted within a square of the screen's longer side, so a photo of either
    // orientation is decoded no larger than that side.
    const QImage full = fitted(QSize(longer, longer));
    // The box then takes the photo's orientation: on a 1170×2532 screen, a landscape photo fits
    // 2532×1170 and a portrait photo fits 1170×2532.
    const QSize box = full.width() >= full.height() ? QSize(longer, shorter) : QSize(shorter, longer);
    // An image that already lies within the box is returned without a second scaling pass.
    return full.size().boundedTo(box) == full.size() ? full
                                                     : full.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

namespace {

// A square box holds the longer side of a thumbnail to kThumbnailLongestSide, whichever side that
// is.
const QSize kThumbnailBox(LibraryPhoto::kThumbnailLongestSide, LibraryPhoto::kThumbnailLongestSide);

} // namespace

QImage LibraryPhoto::aspectRatioThumbnail() const { return fitted(kThumbnailBox); }

QImage LibraryPhoto::thumbnail() const { return aspectRatioThumbnail(); }

QImage CameraShot::thumbnail() const
{
    if (image.isNull())
        return {};
    // A shot within the box is returned as it is; a 4000×3000 shot becomes 1024×768.
    return image.size().boundedTo(kThumbnailBox) == image.size()
               ? image
               : image.scaled(kThumbnailBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

namespace {

// Decodes the file scaled down to what `box` needs under `mode`, never up.
QImage readScaledDown(const QString &path, const QSize &box, Qt::AspectRatioMode mode)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // KeepAspectRatio gives the size that fits inside the box, and KeepAspectRatioByExpanding the
    // size that covers it. When the file's size is unknown, `needed` stays empty and the file is
    // decoded whole.
    const QSize needed = size.isValid() ? size.scaled(box, mode) : QSize();
    // A scaled size is set only when it is narrower than the file, so the reader never enlarges.
    // For example, a 4000×3000 file wanted as a 512 square, with expanding, needs 682×512 and is
    // decoded at that size.
    if (!needed.isEmpty() && needed.width() < size.width())
        reader.setScaledSize(needed);
    return reader.read();
}

} // namespace

QImage readFittedImage(const QString &path, const QSize &box) { return readScaledDown(path, box, Qt::KeepAspectRatio); }

QImage readSquareThumbnail(const QString &path, int side)
{
    // The image is decoded just large enough to cover the square, then cut to its middle and
    // scaled to the exact side.
    return squareThumbnail(readScaledDown(path, QSize(side, side), Qt::KeepAspectRatioByExpanding), side);
}

QImage squareThumbnail(const QImage &image, int side)
{
    if (image.isNull())
        return {};
    // The shorter edge sets the square, and the offsets centre it: a 682×512 image is cut from x =
    // 85, giving 512×512.
    const int edge = qMin(image.width(), image.height());
    const QImage square = image.copy((image.width() - edge) / 2, (image.height() - edge) / 2, edge, edge);
    // The cut is already square, so ignoring the aspect ratio distorts nothing; an image smaller
    // than `side` is enlarged here.
    return square.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace kit
