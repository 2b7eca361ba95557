#include "harness/TestMain.h"

#include "kit/core/UserDefaults.h"

#include <QDir>

namespace harness {

void isolateStandardLocations(const QString &root)
{
    const QStringList names = {QStringLiteral("config"), QStringLiteral("data"), QStringLiteral("cache"),
                               QStringLiteral("runtime"), QStringLiteral("pictures")};
    for (const QString &name : names)
        QDir(root).mkpath(name);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    qputenv("XDG_PICTURES_DIR", QFile::encodeName(root + QStringLiteral("/pictures")));
    qputenv("HOME", QFile::encodeName(root));
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void releaseStandardLocations()
{
    // The shared user defaults would otherwise write their file back after the folders are gone,
    // recreating part of them.
    kit::UserDefaults::resetStandard();
}

} // namespace harness
