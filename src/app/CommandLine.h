#pragma once
// What the app's command line settles before anything starts: the options' help, arguments the app refuses, and
// a start without a display to open on.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace commandline {

// The options the app takes, as `--help` prints them.
QString helpText();
// True when the arguments ask for the help (`--help` or `-h`).
bool asksForHelp(const QStringList &arguments);
// Why the app refuses its arguments (an unknown option, a value missing or not one the option takes), or an
// empty text. The first argument is the program.
QString refusedArguments(const QStringList &arguments);
// Why the app cannot open its window here (no display and no platform chosen), or an empty text.
QString missingDisplay(const QStringList &arguments, const QProcessEnvironment &environment);

} // namespace commandline
