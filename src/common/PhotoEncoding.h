#pragma once
// How a photo travels in an upload form: PNG when the image can be encoded so, else JPEG at the highest
// quality.
#include <QByteArray>
#include <QImage>

#include <functional>
#include <optional>

// Encodes `image` in `format` ("PNG" or "JPEG") at `quality` (0-100, -1 for the format's default) into
// `out`; false when the encoder fails.
using ImageWriter = std::function<bool(const QImage &image, const char *format, int quality, QByteArray *out)>;

// The platform's encoder.
bool writeImage(const QImage &image, const char *format, int quality, QByteArray *out);

struct EncodedPhoto
{
    QByteArray data;
    bool isPng = true;
};

// The image as PNG, or as JPEG at quality 100 when PNG fails; nothing when neither works.
std::optional<EncodedPhoto> encodePhoto(const QImage &image, const ImageWriter &write = writeImage);
