/*
 * Builds the service's action URLs from a configurable base address.
 */
#include "net/ServiceUrls.h"

#include "kit/core/Settings.h"

QString serviceBaseUrl()
{
    QString base = kit::Settings::value("LUMETRA_API_BASE", QStringLiteral(LUMETRA_DEFAULT_API_BASE));
    // Cutting every trailing slash leaves exactly one slash before index.php, whatever the base
    // ends with.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QString actionUrl(const QString &moduleAndAction)
{
    return serviceBaseUrl() + QStringLiteral("/index.php/api/") + moduleAndAction;
}
