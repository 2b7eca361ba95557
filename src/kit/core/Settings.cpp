/*
 * Reads settings from the environment with a compiled-in fallback, and decides whether a service
 * URL may be used. Secure schemes may go to any host. Plain http and ws are allowed only towards a
 * loopback host, which isLoopbackHost recognises from the host text alone.
 */
#include "kit/core/Settings.h"

#include <QStringList>

#include <algorithm>

namespace kit::Settings {

QString value(const char *name, const QString &compiledDefault)
{
    const QString fromEnvironment = qEnvironmentVariable(name);
    // An empty variable counts as unset, so setting it to "" never replaces the default with empty
    // text.
    return fromEnvironment.isEmpty() ? compiledDefault : fromEnvironment;
}

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // QUrl hands hosts over normalised (IPv4 as four decimal parts, IPv6 compressed), so a textual check
    // of 127.0.0.0/8, ::1 and the IPv4-mapped 127/8 is enough and keeps this file free of QtNetwork.
    QString address = host.toLower();
    if (address == QLatin1String("::1"))
        return true;
    if (address.startsWith(QLatin1String("::ffff:")))
        address = address.mid(7);
    const QStringList parts = address.split(QLatin1Char('.'));
    // Exactly four dotted parts are needed, so "127.1" or a name such as "example.com" is refused.
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        const bool digitsOnly = !part.isEmpty() && part.size() <= 3
                                && std::all_of(part.begin(), part.end(),
                                               [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
        if (!digitsOnly || part.toInt() > 255)
            return false;
    }
    return parts.first() == QLatin1String("127");
}

bool isAllowedServiceUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("wss"))
        return true;
    return (scheme == QLatin1String("http") || scheme == QLatin1String("ws")) && isLoopbackHost(url.host());
}

} // namespace kit::Settings
