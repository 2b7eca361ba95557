/*
 * Finds the app's folders through Qt's standard locations, and limits who can read its files: one
 * file at a time with owner-only permissions, or every later file through the process umask.
 */
#include "kit/core/FileLocations.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace kit {

QString documentsDirectory()
{
    const QString path
        = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Documents");
    QDir().mkpath(path);
    return path;
}

QString cachesDirectory() { return QStandardPaths::writableLocation(QStandardPaths::CacheLocation); }

bool makeOwnerOnlyFile(const QString &path)
{
    constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile file(path);
    // Created with these permissions, never readable by others, not even for a moment.
    if (!file.exists() && !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
        return false;
    file.close();
    // Applied to existing files as well, so one created earlier with wider permissions is narrowed
    // to owner read and write.
    return file.setPermissions(ownerOnly);
}

// A umask of 077 clears every group and other bit from the modes of new files and folders.
void keepNewFilesPrivate() { ::umask(S_IRWXG | S_IRWXO); }

} // namespace kit
