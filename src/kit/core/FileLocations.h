#pragma once
// Where the app keeps its own files, as a phone gives each app its folders.
#include <QString>

namespace kit {

// The app's "Documents" folder (made when missing).
QString documentsDirectory();

} // namespace kit
