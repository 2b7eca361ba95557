#pragma once
// The photos of a folder as the phone's photo library lists them: image files only (known by their
// name's extension), newest first. Thumbnails are decoded at the size shown, only when asked for, and the
// ones seen last are kept; a file that is no readable image gives a null thumbnail.
#include <QCache>
#include <QImage>
#include <QStringList>

namespace kit {

class PhotoFolder
{
public:
    explicit PhotoFolder(const QString &folder);

    // The image files of `folder`, newest first (then by name); none for an empty, missing or unreadable
    // folder, or a path that is no folder.
    static QStringList imageFiles(const QString &folder);

    QString folder() const { return m_folder; }
    int count() const { return int(m_paths.size()); }
    QString path(int index) const { return m_paths.value(index); }
    // The square thumbnail of the photo at `index`, `side` pixels wide.
    QImage thumbnail(int index, int side);

private:
    static constexpr int kKeptThumbnails = 200;

    QString m_folder;
    QStringList m_paths;
    QCache<QString, QImage> m_thumbnails{kKeptThumbnails};
    int m_thumbnailSide = 0;
};

} // namespace kit
