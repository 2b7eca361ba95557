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

// From now on every file and folder the process makes is its user's alone (0600 and 0700), whatever the
// umask it was started with: the app's files hold one driver's data (the address book, the receipts, the
// caches), and what the libraries write (the image cache's folders) is covered as well.
void keepNewFilesPrivate();

} // namespace kit
