#pragma once
// The start-up option "--open wallet" or "--open points": the device-only screen pushed on the personal tab
// once the app is up.
#include <QString>
#include <QStringList>

// The scene to open ("MyWalletViewController" or "PointViewController"), or an empty text when the option is
// absent; an unknown or missing name leaves an empty text and a message in `error`.
QString startScreenFromArguments(const QStringList &arguments, QString *error);
// The scene a name of `--open` stands for ("wallet", "points"), or an empty text.
QString startScreenNamed(const QString &name);
