#pragma once
// Settings the app reads from its environment, each with a compiled-in default.
#include <QString>
#include <QUrl>

namespace kit::Settings {

// The environment variable `name` when set and not empty, else `compiledDefault`.
QString value(const char *name, const QString &compiledDefault = QString());

// Service URLs may use plain http/ws only towards this machine; anything else must be https/wss.
bool isLoopbackHost(const QString &host);
bool isAllowedServiceUrl(const QUrl &url);

} // namespace kit::Settings
