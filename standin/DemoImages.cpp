#include "standin/DemoImages.h"

#include <QtEndian>

#include <functional>

namespace standin {
namespace {

using PixelAt = std::function<Rgb(int x, int y)>;

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32(typed));
}

// An 8-bit RGB PNG, every row unfiltered.
QByteArray png(int width, int height, const PixelAt &pixelAt)
{
    QByteArray raw;
    raw.reserve(height * (1 + 3 * width));
    for (int y = 0; y < height; ++y) {
        raw.append('\0');
        for (int x = 0; x < width; ++x) {
            const Rgb rgb = pixelAt(x, y);
            raw.append(char(rgb.red)).append(char(rgb.green)).append(char(rgb.blue));
        }
    }
    // qCompress puts the length in front of a zlib stream, which is what IDAT holds.
    const QByteArray zlib = qCompress(raw, 9).mid(4);
    const QByteArray header = bigEndian(quint32(width)) + bigEndian(quint32(height)) + QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib) + chunk("IEND", {});
}

Rgb blend(Rgb from, Rgb to, double t)
{
    auto mix = [t](int a, int b) { return int(a + (b - a) * t); };
    return Rgb{mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

} // namespace

QByteArray bannerPng(int width, int height, Rgb from, Rgb to)
{
    return png(width, height, [=](int x, int y) {
        const Rgb base = blend(from, to, double(x) / width);
        const bool band = ((x + y) / (height / 3)) % 2 == 1;
        return band ? blend(base, Rgb{255, 255, 255}, 0.15) : base;
    });
}

QByteArray logoPng(int side, Rgb colour)
{
    const int frame = side / 5;
    return png(side, side, [=](int x, int y) {
        const bool inside = x >= frame && y >= frame && x < side - frame && y < side - frame;
        const bool edge = inside && (x < frame + 3 || y < frame + 3 || x >= side - frame - 3 || y >= side - frame - 3);
        if (edge)
            return Rgb{255, 255, 255};
        return inside ? blend(colour, Rgb{255, 255, 255}, 0.35) : colour;
    });
}

} // namespace standin
