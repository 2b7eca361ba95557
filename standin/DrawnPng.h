#pragma once
// Small PNG pictures drawn without any image library, for the demo's photos: a colour wash with a
// darker band, different for each seed.
#include <QByteArray>

namespace standin {

QByteArray drawnPng(int width, int height, int seed);

} // namespace standin
