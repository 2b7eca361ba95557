#pragma once
// The push-notification kit: set-up with the app key and channel, registration for alert, badge
// and sound, the registration id, tags and alias, the badge kept by the push service, and the hand-over
// of received payloads. Connection events and custom messages are posted on the default
// NotificationCenter under the names below. Remote notifications reach the app as the platform
// delivers them: from version 10 on through the notification delegate (presentation in the
// foreground, a tap on the banner), before 10 through the application delegate's receive form.
#include "kit/core/WeakDelegate.h"

#include <QByteArray>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace kit {

struct PushNotification
{
    QVariantMap userInfo;
    bool isRemote = true;
};

// The notification delegate of version 10 and later.
class PushNotificationDelegate
{
public:
    enum PresentationOption { PresentBadge = 1, PresentSound = 2, PresentAlert = 4 };

    virtual ~PushNotificationDelegate() = default;
    // A notification arriving while the app is active; the completion says how to present it.
    virtual void willPresentNotification(const PushNotification &notification,
                                         std::function<void(int presentationOptions)> completionHandler)
    {
        Q_UNUSED(notification)
        completionHandler(0);
    }
    // The user tapped the notification.
    virtual void didReceiveNotificationResponse(const PushNotification &notification,
                                                std::function<void()> completionHandler)
    {
        Q_UNUSED(notification)
        completionHandler();
    }
};

class PushService
{
public:
    enum NotificationType { TypeAlert = 1, TypeBadge = 2, TypeSound = 4 };
    // Result codes of a tags/alias binding besides the service's own (0 = success).
    static constexpr int kBindNotRegistered = 6002;
    static constexpr int kBindConnectionLost = 6003;

    // Posted on NotificationCenter::defaultCenter().
    static inline const QString NetworkDidSetupNotification = QStringLiteral("kit.push.networkDidSetup");
    static inline const QString NetworkDidCloseNotification = QStringLiteral("kit.push.networkDidClose");
    // userInfo: "RegistrationID".
    static inline const QString NetworkDidRegisterNotification = QStringLiteral("kit.push.networkDidRegister");
    static inline const QString NetworkDidLoginNotification = QStringLiteral("kit.push.networkDidLogin");
    // userInfo: "title", "content", "extras".
    static inline const QString NetworkDidReceiveMessageNotification
        = QStringLiteral("kit.push.networkDidReceiveMessage");
    // userInfo: "error" (text), "code".
    static inline const QString ServiceErrorNotification = QStringLiteral("kit.push.serviceError");

    using BindCompletion = std::function<void(int resultCode, const QStringList &tags, const QString &alias)>;

    virtual ~PushService();

    // Version 10 and later: the types and the notification delegate; the platform then registers.
    void registerForRemoteNotificationConfig(int types, std::weak_ptr<PushNotificationDelegate> delegate);
    // Before version 10: the types only.
    void registerForRemoteNotificationTypes(int types);
    int notificationTypes() const { return m_types; }

    virtual void setupWithOption(const QVariantMap &launchOptions, const QString &appKey, const QString &channel,
                                 bool isProduction)
        = 0;
    // The device token the platform issued, handed over by the application delegate.
    virtual void registerDeviceToken(const QByteArray &deviceToken) { m_deviceToken = deviceToken; }
    QByteArray deviceToken() const { return m_deviceToken; }

    // Empty until the push service has registered this device.
    virtual QString registrationID() const = 0;
    // The completion always comes later on the main thread.
    virtual void setTags(const QStringList &tags, const QString &alias, BindCompletion completion) = 0;
    virtual void setBadge(int value) { m_badge = value; }
    void resetBadge() { setBadge(0); }
    int badge() const { return m_badge; }
    // A received payload handed back by the app's handlers, for the push service's books.
    virtual void handleRemoteNotification(const QVariantMap &userInfo);
    int handledNotificationCount() const { return m_handledCount; }

protected:
    // A remote notification from the push service, routed as the platform routes it.
    void deliverRemoteNotification(const QVariantMap &payload);
    // The user tapped a presented notification (version 10 and later).
    void deliverTap(const QVariantMap &payload);
    void deliverCustomMessage(const QString &title, const QString &content, const QVariantMap &extras);
    void postServiceError(int code, const QString &message);
    static void post(const QString &name, const QVariantMap &userInfo = {});
    // Shows the notification as a banner whose tap comes back through deliverTap().
    virtual void presentBanner(const QVariantMap &payload) = 0;

private:
    // Completions handed to the app's code check it before touching this service.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
    WeakDelegate<PushNotificationDelegate> m_notificationDelegate;
    bool m_hasNotificationDelegate = false;
    int m_types = 0;
    int m_badge = 0;
    int m_handledCount = 0;
    QByteArray m_deviceToken;
};

} // namespace kit
