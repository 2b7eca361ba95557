#pragma once
// Plain PNG pictures for the demo data (banners, company logos, trucks), drawn without any image library:
// the stand-in links no GUI module.
#include <QByteArray>
#include <QString>

namespace standin {

class UploadStore;

struct Rgb
{
    int red;
    int green;
    int blue;
};

// A banner: a left-to-right blend of `from` into `to` crossed by lighter diagonal bands.
QByteArray bannerPng(int width, int height, Rgb from, Rgb to);
// A square logo: `colour` with a white frame inside a lighter square.
QByteArray logoPng(int side, Rgb colour);
// Keeps a drawn picture among the uploads; returns its name there.
QString storeDemoImage(UploadStore &uploads, const QByteArray &png);

} // namespace standin
