/*
 * Keeps the application's base state. It reads the system version from the environment at
 * construction and maps each lifecycle event to a state and the matching delegate call. It also
 * builds launch options from a notification JSON file named on the command line. Delegate calls go
 * through WeakDelegate, so they are skipped once the delegate is gone.
 */
#include "kit/device/Application.h"

#include "kit/core/Settings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace kit {

// "10.0" is used when the variable is unset or empty.
Application::Application() : m_systemVersion(Settings::value("LUMETRA_SYSTEM_VERSION", DefaultSystemVersion)) {}

Application::~Application() = default;

double Application::systemVersionNumber() const
{
    // "10.3.1" reads as 10.3, as a decimal-number reading of the text would.
    const QStringList parts = m_systemVersion.split(QLatin1Char('.'));
    // "10.3.1" becomes "10.3" and reads as 10.3, while a single part such as "11" is kept whole.
    // Text that is not a number gives 0.
    const QString decimal = parts.size() > 1 ? parts.at(0) + QLatin1Char('.') + parts.at(1) : m_systemVersion;
    return decimal.toDouble();
}

void Application::dispatch(LifecycleEvent event)
{
    switch (event) {
    case LifecycleEvent::WillResignActive:
        // Each case sets the state before calling the delegate, so the delegate already sees the
        // new state.
        m_state = ApplicationState::Inactive;
        m_delegate.call([](ApplicationDelegate &d) { d.applicationWillResignActive(); });
        break;
    case LifecycleEvent::DidEnterBackground:
        m_state = ApplicationState::Background;
        m_delegate.call([](ApplicationDelegate &d) { d.applicationDidEnterBackground(); });
        break;
    case LifecycleEvent::WillEnterForeground:
        // Entering the foreground leads only to Inactive; Active follows with DidBecomeActive.
        m_state = ApplicationState::Inactive;
        m_delegate.call([](ApplicationDelegate &d) { d.applicationWillEnterForeground(); });
        break;
    case LifecycleEvent::DidBecomeActive:
        m_state = ApplicationState::Active;
        m_delegate.call([](ApplicationDelegate &d) { d.applicationDidBecomeActive(); });
        break;
    case LifecycleEvent::WillTerminate:
        // Termination leaves the state as it was.
        m_delegate.call([](ApplicationDelegate &d) { d.applicationWillTerminate(); });
        break;
    }
}

QVariantMap Application::launchOptionsFromArguments(const QStringList &arguments, QString *error)
{
    // Only the first occurrence of the flag counts.
    const qsizetype at = arguments.indexOf(QStringLiteral("--notification"));
    // Without the flag the result is an empty map, and `error` is left untouched.
    if (at < 0)
        return {};
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return QVariantMap();
    };
    // The flag given as the last argument has no file name after it.
    if (at + 1 >= arguments.size())
        return fail(QStringLiteral("--notification needs a JSON file"));
    QFile file(arguments.at(at + 1));
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read the notification file %1").arg(file.fileName()));
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return fail(QStringLiteral("the notification file %1 holds no JSON object").arg(file.fileName()));
    // The result holds a single key, with the JSON object converted to a QVariantMap.
    return {{LaunchRemoteNotificationKey, document.object().toVariantMap()}};
}

} // namespace kit
