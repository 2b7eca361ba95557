#pragma once
// Photos for the stand-in's upload tests: whole PNG and JPEG files as a phone sends them, and the broken
// files an upload must refuse.
#include <QBuffer>
#include <QImage>
#include <QList>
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

// One file part of a multipart body.
struct Part
{
    QByteArray fileName;
    QByteArray contentType;
    QByteArray data;
    QByteArray field = "file";
};

// A multipart body (boundary "b") of text `fields` and the file `parts` (a part without a type has no such header).
inline QByteArray formBody(const QVariantMap &fields, const QList<Part> &parts)
{
    QByteArray body;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        body += "--b\r\nContent-Disposition: form-data; name=\"" + it.key().toUtf8() + "\"\r\n\r\n"
                + it.value().toString().toUtf8() + "\r\n";
    for (const Part &part : parts) {
        body += "--b\r\nContent-Disposition: form-data; name=\"" + part.field + "\"; filename=\"" + part.fileName + '"';
        if (!part.contentType.isEmpty())
            body += "\r\nContent-Type: " + part.contentType;
        body += "\r\n\r\n" + part.data + "\r\n";
    }
    return body + "--b--\r\n";
}

// A multipart body (boundary "b") of text `fields` and one file part named `fileField`.
inline QByteArray uploadBody(const QVariantMap &fields, const QByteArray &fileField, const QByteArray &data)
{
    return formBody(fields, {{"photo.png", "image/png", data, fileField}});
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

// A greyscale PNG of `size`, as a phone's monochrome mode takes it: the readers decode it whole before scaling it.
inline QByteArray greyPng(const QSize &size)
{
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(QColor(90, 90, 90));
    QPainter(&image).fillRect(size.width() / 4, size.height() / 4, size.width() / 2, size.height() / 2, Qt::white);
    return saved(image, "PNG");
}

// The CRC-32 of a PNG chunk (its type and data).
inline quint32 pngCrc(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small PNG of 16 bits a channel (`format`: colour, or greyscale) whose header says it is `size`: judged by its
// header, it is refused before anything is decoded (a real one would take gigabytes to make, and decoding this one
// fails).
inline QByteArray deepPngHeader(const QSize &size, QImage::Format format = QImage::Format_RGBX64)
{
    QImage image(8, 8, format);
    image.fill(QColor(40, 120, 200));
    QByteArray data = saved(image, "PNG");
    const qsizetype header = 12; // signature and the IHDR chunk's length: its type follows
    QByteArray ihdr = data.mid(header, 4 + 13);
    for (int i = 0; i < 4; ++i) {
        ihdr[4 + i] = char(quint32(size.width()) >> (24 - 8 * i));
        ihdr[8 + i] = char(quint32(size.height()) >> (24 - 8 * i));
    }
    const quint32 crc = pngCrc(ihdr);
    for (int i = 0; i < 4; ++i)
        ihdr.append(char(crc >> (24 - 8 * i)));
    return data.replace(header, ihdr.size(), ihdr);
}

inline QByteArray gif() { return QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!", 20); }

} // namespace testphotos
