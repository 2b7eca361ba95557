#pragma once
// Photos for the stand-in's upload tests: whole PNG and JPEG files as a phone sends them, and the broken
// files an upload must refuse.
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QVariantMap>

namespace testphotos {

inline QByteArray encoded(const char *format)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    QPainter(&image).fillRect(8, 8, 24, 16, QColor(240, 180, 40));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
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

inline QByteArray gif() { return QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!", 20); }

} // namespace testphotos
