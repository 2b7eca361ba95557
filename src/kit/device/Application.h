#pragma once
// The application as the phone platform presents it to the app: icon badge, launch options,
// system version, active/background state with the delegate's life-cycle calls, and the
// registration for remote notifications that hands the delegate a device token.
#include "kit/core/WeakDelegate.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>

class QWidget;

namespace kit {

enum class ApplicationState { Active, Inactive, Background };
enum class BackgroundFetchResult { NewData, NoData, Failed };
enum class LifecycleEvent { WillResignActive, DidEnterBackground, WillEnterForeground, DidBecomeActive, WillTerminate };

class ApplicationDelegate
{
public:
    virtual ~ApplicationDelegate() = default;
    virtual void applicationWillResignActive() {}
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    virtual void applicationDidBecomeActive() {}
    virtual void applicationWillTerminate() {}

    virtual void didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray &deviceToken)
    {
        Q_UNUSED(deviceToken)
    }
    virtual void didFailToRegisterForRemoteNotificationsWithError(const QString &error) { Q_UNUSED(error) }
    virtual void didReceiveLocalNotification(const QVariantMap &userInfo) { Q_UNUSED(userInfo) }
    // The two receive forms of a remote notification that systems before version 10 use.
    virtual void didReceiveRemoteNotification(const QVariantMap &userInfo) { Q_UNUSED(userInfo) }
    virtual void
    didReceiveRemoteNotificationWithCompletion(const QVariantMap &userInfo,
                                               std::function<void(BackgroundFetchResult)> completionHandler)
    {
        Q_UNUSED(userInfo)
        if (completionHandler)
            completionHandler(BackgroundFetchResult::NoData);
    }
};

class Application
{
public:
    // Keys of launchOptions().
    static inline const QString LaunchRemoteNotificationKey = QStringLiteral("remoteNotification");
    static inline const QString LaunchLocalNotificationKey = QStringLiteral("localNotification");
    static inline const QString DefaultSystemVersion = QStringLiteral("10.0");

    Application();
    virtual ~Application();

    void setDelegate(std::weak_ptr<ApplicationDelegate> delegate) { m_delegate.set(std::move(delegate)); }
    std::shared_ptr<ApplicationDelegate> delegate() const { return m_delegate.lock(); }

    int applicationIconBadgeNumber() const { return m_badgeNumber; }
    virtual void setApplicationIconBadgeNumber(int number) { m_badgeNumber = number; }

    QVariantMap launchOptions() const { return m_launchOptions; }
    void setLaunchOptions(const QVariantMap &options) { m_launchOptions = options; }

    // The system version, "10.0" unless LUMETRA_SYSTEM_VERSION says otherwise; as a decimal number
    // it chooses between the notification paths of version 10 and later and the earlier one.
    QString systemVersion() const { return m_systemVersion; }
    void setSystemVersion(const QString &version) { m_systemVersion = version; }
    double systemVersionNumber() const;

    ApplicationState applicationState() const { return m_state; }

    // The top-level widget standing in for the phone's screen.
    virtual void setMainWindow(QWidget *window) = 0;
    virtual QWidget *mainWindow() const = 0;
    // Answers the delegate's didRegisterForRemoteNotificationsWithDeviceToken later on the main thread.
    virtual void registerForRemoteNotifications() = 0;
    // Hands an http or https link to whatever opens links; false for any other link or when nothing took it.
    virtual bool openURL(const QUrl &url) = 0;

    // Reads `--notification FILE.json` from the arguments: the file's JSON object becomes the
    // remote-notification launch option. A missing or damaged file leaves no option and a message in `error`.
    static QVariantMap launchOptionsFromArguments(const QStringList &arguments, QString *error = nullptr);

protected:
    // Moves to the state the event leads to and tells the delegate.
    void dispatch(LifecycleEvent event);

private:
    WeakDelegate<ApplicationDelegate> m_delegate;
    int m_badgeNumber = 0;
    QVariantMap m_launchOptions;
    QString m_systemVersion;
    ApplicationState m_state = ApplicationState::Inactive;
};

} // namespace kit
