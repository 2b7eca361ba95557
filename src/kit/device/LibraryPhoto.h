#pragma once
// A photo of the album: the full-resolution image, a screen-sized rendition, its thumbnail (also
// offered as the aspect-ratio thumbnail), and the size in bytes of its stored file. Images are read from
// the file when asked for.
#include <QImage>
#include <QString>

namespace kit {

class LibraryPhoto
{
public:
    // A thumbnail is the whole photo in its own proportions, this many pixels on its longer side (never
    // enlarged): enough to read a document on it. A place that shows a small picture scales it as it draws.
    static constexpr int kThumbnailLongestSide = 1024;

    static LibraryPhoto fromFile(const QString &path);
    // A photo that lives only in memory (doubles): `byteSize` stands for its file's size.
    static LibraryPhoto fromImage(const QImage &image, qint64 byteSize);

    QImage fullResolutionImage() const;
    QImage screenSizeImage() const;
    QImage aspectRatioThumbnail() const;
    QImage thumbnail() const;
    qint64 byteSize() const { return m_byteSize; }
    QString filePath() const { return m_path; }

private:
    QImage fitted(const QSize &box) const;

    QString m_path;
    QImage m_image;
    qint64 m_byteSize = 0;
};

// A shot of the camera: its image and its thumbnail, which is made as an album photo's.
struct CameraShot
{
    QImage image;
    QImage thumbnail() const;
};

// The square middle of `image`, scaled to `side`.
QImage squareThumbnail(const QImage &image, int side);

// The image file at `path`, upright, fitted within `box` (never enlarged); read at that size where the
// format allows, so a large photo is never decoded whole for it. Null when the file is no image.
QImage readFittedImage(const QString &path, const QSize &box);
// The square middle of the image file at `path`, upright, `side` pixels wide; decoded at about that size.
// Null when the file is no readable image.
QImage readSquareThumbnail(const QString &path, int side);

} // namespace kit
