/*
 * Lists a folder's image files once, when the folder is made, and decodes square thumbnails of
 * them when asked. Up to 200 thumbnails are kept in a cache keyed by file path, all of one side
 * length.
 */
#include "kit/device/PhotoFolder.h"

#include "kit/core/Log.h"
#include "kit/device/LibraryPhoto.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>

namespace kit {

PhotoFolder::PhotoFolder(const QString &folder) : m_folder(folder), m_paths(imageFiles(folder)) {}

QStringList PhotoFolder::imageFiles(const QString &folder)
{
    // An empty setting would read as the current folder.
    if (folder.isEmpty())
        return {};
    const QStringList patterns = {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"),
                                  QStringLiteral("*.bmp"), QStringLiteral("*.gif"),  QStringLiteral("*.webp")};
    // Files are chosen by name pattern only, so a misnamed file is still listed and later gives a
    // null thumbnail; files that cannot be read are left out.
    QFileInfoList files = QDir(folder).entryInfoList(patterns, QDir::Files | QDir::Readable, QDir::Unsorted);
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime aTime = a.lastModified();
        const QDateTime bTime = b.lastModified();
        // The newest modification time comes first. Equal times fall back to the file name, so the
        // order is the same from one listing to the next.
        return aTime != bTime ? aTime > bTime : a.fileName() < b.fileName();
    });
    QStringList paths;
    paths.reserve(files.size());
    for (const QFileInfo &file : std::as_const(files))
        paths << file.absoluteFilePath();
    return paths;
}

QImage PhotoFolder::thumbnail(int index, int side)
{
    if (index < 0 || index >= count() || side <= 0)
        return {};
    // The cache holds thumbnails of one side only: a new side empties it rather than mixing sizes.
    if (side != m_thumbnailSide) {
        m_thumbnails.clear();
        m_thumbnailSide = side;
    }
    const QString &file = m_paths.at(index);
    if (const QImage *kept = m_thumbnails.object(file))
        return *kept;
    auto *image = new QImage(readSquareThumbnail(file, side));
    if (image->isNull())
        qCInfo(lcDevice) << "photo library: not a readable image:" << QFileInfo(file).fileName();
    const QImage thumbnail = *image;
    // A null image is cached as well, so an unreadable file is not decoded again every time its
    // cell is shown. The cache owns the pointer from here on, which is why the copy to return is
    // taken first.
    m_thumbnails.insert(file, image);
    return thumbnail;
}

} // namespace kit
