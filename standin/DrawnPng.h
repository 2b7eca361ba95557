#pragma once
// Small PNG pictures drawn without any image library, for the demo's photos: a colour wash with a
// darker band, different for each seed.
#include <QByteArray>

namespace standin {

QByteArray drawnPng(int width, int height, int seed);
// An 8-bit RGB PNG of `width` x `height` pixels from its rows, each a filter byte 0 then three bytes a pixel.
QByteArray rgbPng(int width, int height, const QByteArray &rows);

} // namespace standin
