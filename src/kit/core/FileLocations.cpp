#include "kit/core/FileLocations.h"

#include <QDir>
#include <QStandardPaths>

namespace kit {

QString documentsDirectory()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Documents");
    QDir().mkpath(path);
    return path;
}

} // namespace kit
