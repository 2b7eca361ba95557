#pragma once
// Photos for the stand-in's upload tests: whole PNG and JPEG files as a phone sends them, and the broken
// files an upload must refuse.
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QVariantMap>

namespace testphotos {

inline QByteArray saved(const QImage &image, const char *format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
}

// A blue picture with a yellow box, of `size` in `format` (full colour).
inline QByteArray encoded(const char *format, const QSize &size = QSize(64, 48))
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(QColor(40, 120, 200));
    QPainter(&image).fillRect(size.width() / 8, size.height() / 6, size.width() * 3 / 8, size.height() / 3,
                              QColor(240, 180, 40));
    return saved(image, format);
}

inline const QByteArray &png()
{
    static const QByteArray data = encoded("PNG");
    return data;
}

inline const QByteArray &jpeg()
{
    static const QByteArray data = encoded("JPEG");
    return data;
}

// A PNG's signature with a web page behind it.
inline QByteArray pngHeaderWithHtml() { return png().left(8) + "<html><script>alert(1)</script></html>"; }

// A multipart body (boundary "b") of text `fields` and one file part named `fileField`.
inline QByteArray uploadBody(const QVariantMap &fields, const QByteArray &fileField, const QByteArray &data)
{
    QByteArray body;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        body += "--b\r\nContent-Disposition: form-data; name=\"" + it.key().toUtf8() + "\"\r\n\r\n"
                + it.value().toString().toUtf8() + "\r\n";
    body += "--b\r\nContent-Disposition: form-data; name=\"" + fileField
            + "\"; filename=\"photo.png\"\r\nContent-Type: image/png\r\n\r\n" + data + "\r\n";
    return body + "--b--\r\n";
}

// A PNG of `size` one-bit pixels: small however many pixels it has.
inline QByteArray blankPng(const QSize &size)
{
    QImage image(size, QImage::Format_Mono);
    image.fill(0);
    return saved(image, "PNG");
}

// A phone's shot as a PNG of full colour: decoded whole, it takes more memory than an image reader allows at once.
inline QByteArray phoneSizedPng() { return encoded("PNG", QSize(6000, 6000)); }

inline QByteArray gif() { return QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!", 20); }

} // namespace testphotos
