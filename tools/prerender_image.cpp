// Build step: draws one of the app's SVG images at one size as kit::pixmapNamed would at run time, and writes its
// pixels as they are in memory (premultiplied ARGB, 32 bits a pixel, rows without padding), so that the images of
// the first frame are shown straight from the app's resources, without rendering SVG or decoding an image.
// Usage: prerender_image IN.svg WxH OUT.argb
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("usage: prerender_image IN.svg WxH OUT.argb\n", stderr);
        return 2;
    }
    // An SVG's texts are drawn in the machine's fonts, which only an application object reaches; it never needs a
    // display, whatever the build's environment names.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int noArguments = 1;
    QGuiApplication application(noArguments, argv);
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(argv[2]);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!size.hasMatch() || !renderer.isValid()) {
        std::fprintf(stderr, "prerender_image: cannot draw %s at %s\n", argv[1], argv[2]);
        return 1;
    }
    QImage image(size.captured(1).toInt(), size.captured(2).toInt(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QFile out(QString::fromLocal8Bit(argv[3]));
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (int y = 0; written && y < image.height(); ++y)
        written = out.write(reinterpret_cast<const char *>(image.constScanLine(y)), rowBytes) == rowBytes;
    if (!written) {
        std::fprintf(stderr, "prerender_image: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
