#include "app/CommandLine.h"

#include "kit/views/Screen.h"

namespace commandline {
namespace {

QString valueAfter(const QStringList &arguments, const QString &option, bool *present)
{
    const qsizetype at = arguments.indexOf(option);
    *present = at >= 0;
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

} // namespace

QString helpText()
{
    return QStringLiteral("Usage: lumetra [options]\n"
                          "The driver's app of the freight platform. It talks to the service at LUMETRA_API_BASE;\n"
                          "scripts/run starts it together with the demo stand-in.\n"
                          "\n"
                          "Options:\n"
                          "  --screen WxH              the phone's size in points, e.g. 320x568 (default 414x736)\n"
                          "  --notification FILE.json  start as from a tapped push notification with this payload\n"
                          "  --open wallet|points      open the wallet or the points mall on the personal tab\n"
                          "  -h, --help                print this help and exit\n"
                          "\n"
                          "Settings are environment variables; the README lists them.\n");
}

bool asksForHelp(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"));
}

QString refusedArguments(const QStringList &arguments)
{
    bool present = false;
    const QString size = valueAfter(arguments, QStringLiteral("--screen"), &present);
    if (present && !kit::Screen::sizeFromText(size))
        return QStringLiteral("--screen takes a size WIDTHxHEIGHT in points, e.g. 414x736 or 320x568 (not \"%1\")")
            .arg(size);
    return {};
}

QString missingDisplay(const QStringList &arguments, const QProcessEnvironment &environment)
{
#ifdef Q_OS_LINUX
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!environment.value(QLatin1String(name)).isEmpty())
            return {};
    if (arguments.contains(QStringLiteral("-platform")))
        return {};
    return QStringLiteral("no display found (neither DISPLAY nor WAYLAND_DISPLAY is set). Start the demo with "
                          "scripts/run, which serves the app over VNC, or choose a Qt platform, e.g. "
                          "QT_QPA_PLATFORM=vnc or QT_QPA_PLATFORM=offscreen");
#else
    Q_UNUSED(arguments);
    Q_UNUSED(environment);
    return {};
#endif
}

} // namespace commandline
