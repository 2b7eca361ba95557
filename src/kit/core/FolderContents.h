#pragma once
// Measuring and emptying a folder as a phone's file manager does for an app's own folders, without
// ever following a symbolic link: a link counts, and goes, as itself; what it points to is untouched.
// A folder that resolves to the home folder or the root is refused, so a wrong setting can never
// measure or empty either.
#include <QString>

#include <optional>

namespace kit {

// The size the file system reports for the item itself (a link's own size, a folder's own size);
// 0 for a missing item.
qint64 fileSizeAtPath(const QString &path);

// The sizes of every item under `folder`, folders included, added up; none when the folder is
// missing or refused.
std::optional<qint64> sizeOfContents(const QString &folder);

// Removes every item under `folder` (the folder itself stays), going on past items that cannot be
// removed; false when the folder is missing or refused.
bool removeContents(const QString &folder);

} // namespace kit
