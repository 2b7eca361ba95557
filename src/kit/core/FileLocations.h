#pragma once
// Where the app keeps its own files, as a phone gives each app its folders.
#include <QString>

namespace kit {

// The app's "Documents" folder (made when missing).
QString documentsDirectory();

// The app's own cache folder (not made here): the image loader's disk cache lives under it, and
// the settings screen measures and empties it.
QString cachesDirectory();

// Creates the file at `path` empty when it is missing, and leaves it readable and writable by its
// owner only (for files that hold a user's data or secrets). False when that could not be done.
bool makeOwnerOnlyFile(const QString &path);

} // namespace kit
