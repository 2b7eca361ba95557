#include "kit/views/Image.h"

#include "kit/core/Log.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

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

QPixmap drawImage(const QString &name, const QSize &size)
{
    const QString path = pathOf(name);
    if (path.isEmpty())
        return {};
    if (!path.endsWith(QLatin1String(".svg"))) {
        QPixmap pixmap(path);
        return size.isEmpty() ? pixmap : pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QSvgRenderer renderer(path);
    const QSize target = size.isEmpty() ? renderer.defaultSize() : size;
    QPixmap pixmap(target);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    return pixmap;
}

} // namespace

QIcon imageNamed(const QString &name)
{
    const QString path = pathOf(name);
    if (path.isEmpty()) {
        qCDebug(lcKit) << "no image named" << name;
        return {};
    }
    return QIcon(path);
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
