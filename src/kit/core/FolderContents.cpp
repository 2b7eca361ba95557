#include "kit/core/FolderContents.h"

#include "kit/core/Log.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace kit {
namespace {

constexpr QDir::Filters kEveryItem = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

// The folder to work on, resolved; none when it is missing, not a folder, the home folder or the root.
std::optional<QString> workingFolder(const QString &folder)
{
    if (folder.isEmpty())
        return std::nullopt;
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    if (resolved.isEmpty() || !QFileInfo(resolved).isDir())
        return std::nullopt;
    if (resolved == QDir::rootPath() || resolved == QFileInfo(QDir::homePath()).canonicalFilePath()) {
        qCWarning(lcKit) << "refused to measure or empty" << resolved;
        return std::nullopt;
    }
    return resolved;
}

// Removes the item itself: a folder with its contents, a link or a file as itself.
void removeItem(const QFileInfo &item)
{
    if (item.isDir() && !item.isSymLink()) {
        const QFileInfoList children = QDir(item.filePath()).entryInfoList(kEveryItem);
        for (const QFileInfo &child : children)
            removeItem(child);
        QDir().rmdir(item.filePath());
        return;
    }
    QFile::remove(item.filePath());
}

} // namespace

qint64 fileSizeAtPath(const QString &path)
{
    struct stat status
    {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return qint64(status.st_size);
}

std::optional<qint64> sizeOfContents(const QString &folder)
{
    const std::optional<QString> root = workingFolder(folder);
    if (!root)
        return std::nullopt;
    qint64 total = 0;
    // Without FollowSymlinks the walk never descends through a link.
    QDirIterator items(*root, kEveryItem, QDirIterator::Subdirectories);
    while (items.hasNext())
        total += fileSizeAtPath(items.next());
    return total;
}

bool removeContents(const QString &folder)
{
    const std::optional<QString> root = workingFolder(folder);
    if (!root)
        return false;
    const QFileInfoList items = QDir(*root).entryInfoList(kEveryItem);
    for (const QFileInfo &item : items)
        removeItem(item);
    return true;
}

} // namespace kit
