#pragma once
// Images shipped with the app, by name (":/images/<name>.svg" or ".png"; "<name>@<W>x<H>.argb" is the image
// already drawn at that size).
#include <QIcon>
#include <QPixmap>

namespace kit {

QIcon imageNamed(const QString &name);
// The image drawn at `size` (its own size when empty); a null pixmap when there is no such image.
QPixmap pixmapNamed(const QString &name, const QSize &size = QSize());

} // namespace kit
