/*
 * Checks the command line before the app starts: each argument after the program must be a known
 * flag or an option followed by a value its check accepts, and the first refusal comes back as
 * text. Options are matched to their value checks through one static table. A screen size must fit
 * the phone range and shape, and a start screen must be a name startScreenNamed knows. A separate
 * check reports when Linux has no display or platform to open a window on.
 */
#include "app/CommandLine.h"

#include "app/StartScreenOption.h"
#include "kit/views/Screen.h"

#include <QHash>

#include <functional>

namespace commandline {
namespace {

// The phones the screens are laid out for, in points: from the smallest (320x568) to the widest (440 wide), from
// 16:9 to 20:9 tall. Measures follow the width and the height apart, so another shape (a tablet, a landscape
// window) would stretch every screen out of its design.
constexpr QSize kSmallestScreen{320, 568};
constexpr int kWidestScreen = 440;

// Whether `size` is between 16:9 and 20:9 tall, to the point its height was rounded to.
bool hasAPhonesShape(const QSize &size)
{
    const int lowest = size.width() * 16 / 9;
    // Adding 8 before dividing by 9 rounds up while the lowest rounds down, so a height rounded
    // either way still passes: for 390 wide the range is 693 to 867 (exactly 693.3 to 866.7).
    const int highest = (size.width() * 20 + 8) / 9;
    return size.height() >= lowest && size.height() <= highest;
}

// Why an option's value is refused, or an empty text.
using ValueCheck = std::function<QString(const QString &value)>;

QString screenSizeRefusal(const QString &value)
{
    // A text that cannot be read as a size gives no size and is refused first, before any range
    // check.
    const auto size = kit::Screen::sizeFromText(value);
    if (!size)
        return QStringLiteral("--screen takes a size WIDTHxHEIGHT in points, e.g. 414x736 or 320x568 (not \"%1\")")
            .arg(value);
    // Width and height are checked apart, so 320x560 fails on its height alone.
    if (size->width() < kSmallestScreen.width() || size->height() < kSmallestScreen.height())
        return QStringLiteral("--screen %1 is smaller than the smallest phone the app is laid out for, 320x568")
            .arg(value);
    if (size->width() > kWidestScreen)
        return QStringLiteral("--screen %1 is wider than the widest phone the app is laid out for, 440 points")
            .arg(value);
    // Reached only for sizes inside the range: 414x736 passes (736 is exactly 16/9 of 414), while
    // 414x700 is refused here.
    if (!hasAPhonesShape(*size))
        return QStringLiteral("--screen %1 is not a phone's shape: its height must be 16/9 to 20/9 of its width, "
                              "e.g. 414x736 or 390x844")
            .arg(value);
    return {};
}

QString startScreenRefusal(const QString &value)
{
    // Accepted only when startScreenNamed maps the value to a non-empty result.
    return startScreenNamed(value).isEmpty() ? QStringLiteral("--open takes wallet or points (not \"%1\")").arg(value)
                                             : QString();
}

// Accepts any value, an empty one included, for options whose value is not checked here.
QString anyValue(const QString &) { return {}; }

// Our options, and the options Qt's application takes itself (it removes them before the app reads its own), with
// the check of the value each one takes; a flag has none.
const QHash<QString, ValueCheck> &optionsTakingValues()
{
    // Built once, on the first call. Keys are matched whole, so "--screen=414x736" as one argument
    // is an unknown option.
    static const QHash<QString, ValueCheck> options{
        {QStringLiteral("--screen"), screenSizeRefusal},
        {QStringLiteral("--notification"), anyValue},
        {QStringLiteral("--open"), startScreenRefusal},
        {QStringLiteral("-platform"), anyValue},
        {QStringLiteral("-platformpluginpath"), anyValue},
        {QStringLiteral("-platformtheme"), anyValue},
        {QStringLiteral("-plugin"), anyValue},
        {QStringLiteral("-qwindowgeometry"), anyValue},
        {QStringLiteral("-qwindowicon"), anyValue},
        {QStringLiteral("-qwindowtitle"), anyValue},
        {QStringLiteral("-session"), anyValue},
        {QStringLiteral("-style"), anyValue},
        {QStringLiteral("-stylesheet"), anyValue},
    };
    return options;
}

bool isFlag(const QString &argument)
{
    // These take no value, so the scan does not skip the next argument after them.
    static const QStringList flags{QStringLiteral("--help"), QStringLiteral("-h"), QStringLiteral("-reverse"),
                                   QStringLiteral("-widgetcount")};
    return flags.contains(argument);
}

} // namespace

QString helpText()
{
    return QStringLiteral(
        "Usage: lumetra [options]\n"
        "The driver's app of the freight platform. It talks to the service at LUMETRA_API_BASE;\n"
        "scripts/run starts it together with the demo stand-in.\n"
        "\n"
        "Options:\n"
        "  --screen WxH              the phone's size in points, 320x568 up to 440 wide, 16:9 to 20:9 tall\n"
        "                            (default 414x736)\n"
        "  --notification FILE.json  start as from a tapped push notification with this payload\n"
        "  --open wallet|points      open the wallet or the points mall on the personal tab\n"
        "  -h, --help                print this help and exit\n"
        "Qt's own options are taken too: -platform, -platformpluginpath, -platformtheme, -plugin,\n"
        "-qwindowgeometry, -qwindowicon, -qwindowtitle, -session, -style, -stylesheet, -reverse,\n"
        "-widgetcount.\n"
        "\n"
        "Settings are environment variables; the README lists them.\n");
}

bool asksForHelp(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"));
}

QString refusedArguments(const QStringList &arguments)
{
    // Starts at 1 to skip the program. The index moves one extra step past each option's value, so
    // a value is never read as an option itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (isFlag(argument))
            continue;
        const auto option = optionsTakingValues().constFind(argument);
        // An unknown argument starting with a dash is reported as an option, any other text as a
        // stray argument; either one ends the scan.
        if (option == optionsTakingValues().cend())
            return argument.startsWith(QLatin1Char('-'))
                       ? QStringLiteral("unknown option \"%1\"").arg(argument)
                       : QStringLiteral("unexpected argument \"%1\": the app takes options only").arg(argument);
        // An option that is the last argument has no value to take.
        if (++i == arguments.size())
            return QStringLiteral("%1 needs a value").arg(argument);
        // The first refusal is returned, and later arguments are not looked at.
        if (const QString refused = option.value()(arguments.at(i)); !refused.isEmpty())
            return refused;
    }
    return {};
}

QString missingDisplay(const QStringList &arguments, const QProcessEnvironment &environment)
{
#ifdef Q_OS_LINUX
    // A non-empty DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM counts as a display or a chosen
    // platform.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!environment.value(QLatin1String(name)).isEmpty())
            return {};
    // A -platform argument chooses a platform too; its value is not checked here.
    if (arguments.contains(QStringLiteral("-platform")))
        return {};
    return QStringLiteral("no display found (neither DISPLAY nor WAYLAND_DISPLAY is set). Start the demo with "
                          "scripts/run, which serves the app over VNC, or choose a Qt platform, e.g. "
                          "QT_QPA_PLATFORM=vnc or QT_QPA_PLATFORM=offscreen");
#else
    // On other systems there is no display check, and both parameters go unused.
    Q_UNUSED(arguments);
    Q_UNUSED(environment);
    return {};
#endif
}

} // namespace commandline
