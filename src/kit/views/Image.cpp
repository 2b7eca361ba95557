#include "kit/views/Image.h"

#include "kit/core/Log.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPixmapCache>
#include <QResource>

namespace kit {
namespace {

QString pathOf(const QString &name)
{
    for (const char *suffix : {".svg", ".png", ".jpg"}) {
        const QString path = QStringLiteral(":/images/") + name + QLatin1String(suffix);
        if (QFile::exists(path))
            return path;
    }
    return {};
}

// The images of the first frame come drawn at the sizes it shows them ("<name>@<W>x<H>.argb": premultiplied ARGB
// pixels, drawn from their SVGs when the app is built), shown straight from the resources: starting the app
// renders no SVG and decodes no image. A null image where there is none at that size.
QImage prerendered(const QString &name, const QSize &size)
{
    const QResource resource(QStringLiteral(":/images/%1@%2x%3.argb").arg(name).arg(size.width()).arg(size.height()));
    const qsizetype rowBytes = qsizetype(size.width()) * 4;
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() != rowBytes * size.height())
        return {};
    return QImage(resource.data(), size.width(), size.height(), rowBytes, QImage::Format_ARGB32_Premultiplied);
}

QPixmap drawImage(const QString &name, const QSize &size)
{
    if (const QImage image = prerendered(name, size); !image.isNull())
        return QPixmap::fromImage(image);
    const QString path = pathOf(name);
    if (path.isEmpty())
        return {};
    // An SVG is drawn by Qt's SVG image plugin, which loads the SVG library when an SVG is first drawn.
    QImageReader reader(path);
    if (!size.isEmpty())
        reader.setScaledSize(size);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QIcon imageNamed(const QString &name)
{
    // Shipped images never change: one icon per name, which draws each size it is asked for once (a new icon would
    // draw its SVG again at every screen that shows it). Kept to the end of the program, never destroyed after the
    // application that its drawings belong to.
    static auto *icons = new QHash<QString, QIcon>;
    if (const auto known = icons->constFind(name); known != icons->cend())
        return *known;
    const QString path = pathOf(name);
    if (path.isEmpty()) {
        qCDebug(lcKit) << "no image named" << name;
        return {};
    }
    return *icons->insert(name, QIcon(path));
}

QPixmap pixmapNamed(const QString &name, const QSize &size)
{
    // Shipped images never change: each is drawn once per size.
    const QString key = QStringLiteral("kit.image:%1@%2x%3").arg(name).arg(size.width()).arg(size.height());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = drawImage(name, size);
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace kit
