#pragma once
// The application delegate: start-up order, the choice between the guide and the tab bar, the
// periodic position fix with its reverse geocode and report, the push registration and the handling
// of received and tapped notifications (they open the pushed-offer pager on the message tab), and the
// icon badge. It lives as long as the process.
#include "api/ServicePost.h"
#include "kit/device/Application.h"
#include "kit/device/LocationManager.h"
#include "kit/device/MapManager.h"
#include "kit/device/PushService.h"
#include "kit/device/ReverseGeocoder.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class BaseTabBarController;

namespace kit {
struct Notification;
class Window;
} // namespace kit

class AppDelegate : public QObject,
                    public kit::ApplicationDelegate,
                    public kit::LocationManagerDelegate,
                    public kit::MapGeneralDelegate,
                    public kit::ReverseGeocodeDelegate,
                    public kit::PushNotificationDelegate,
                    public std::enable_shared_from_this<AppDelegate>
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kFixInterval = std::chrono::seconds(600);

    // `fixInterval` is the period of the position fix (tests shorten it).
    explicit AppDelegate(std::chrono::milliseconds fixInterval = kFixInterval);
    ~AppDelegate() override;

    // The delegate of the running application, if it is one of these.
    static std::shared_ptr<AppDelegate> current();

    // Start-up; always answers true.
    bool didFinishLaunchingWithOptions(const QVariantMap &launchOptions);

    // The app's window, set before start-up; the delegate only replaces its root controller.
    QPointer<kit::Window> window;
    // The tab bar controller the app shows; it stores itself here when its view loads.
    std::shared_ptr<BaseTabBarController> tabController;

    // The manager of the periodic fix, made (with the geocoder and the timer) on first read.
    std::shared_ptr<kit::LocationManager> locationManager();
    // Starts location updates again: one fix per timer period.
    void startUpdateLocation();
    const QTimer *timer() const { return _timer; }

    // Selects the message tab and pushes the pager there; logged out, opens the login screen instead.
    void openPager();
    // Selects the personal tab and pushes the scene `identifier` of "Main" there; logged out, the login screen
    // comes first and the scene follows the login (a cancelled login drops it).
    void openOnPersonalTab(const QString &identifier);

    // kit::ApplicationDelegate
    void applicationWillResignActive() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationDidBecomeActive() override;
    void applicationWillTerminate() override;
    void didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray &deviceToken) override;
    void didFailToRegisterForRemoteNotificationsWithError(const QString &error) override;
    void didReceiveLocalNotification(const QVariantMap &userInfo) override;
    void didReceiveRemoteNotification(const QVariantMap &userInfo) override;
    void didReceiveRemoteNotificationWithCompletion(
        const QVariantMap &userInfo, std::function<void(kit::BackgroundFetchResult)> completionHandler) override;

    // kit::PushNotificationDelegate (version 10 and later)
    void willPresentNotification(const kit::PushNotification &notification,
                                 std::function<void(int presentationOptions)> completionHandler) override;
    void didReceiveNotificationResponse(const kit::PushNotification &notification,
                                        std::function<void()> completionHandler) override;

    // The push kit's custom message.
    void networkDidReceiveMessage(const kit::Notification &notification);

    // kit::LocationManagerDelegate
    void locationManagerDidUpdateLocations(kit::LocationManager &manager,
                                           const QList<kit::Location> &locations) override;
    void locationManagerDidFailWithError(kit::LocationManager &manager, const QString &error) override;

    // kit::MapGeneralDelegate
    void onGetNetworkState(int state) override;
    void onGetPermissionState(int state) override;

    // kit::ReverseGeocodeDelegate
    void onGetReverseGeoCodeResult(kit::ReverseGeocoder &geocoder, const kit::ReverseGeocodeResult &result,
                                   kit::GeocodeError error) override;

private:
    void startMapKit();
    void registerForPush(const QVariantMap &launchOptions);
    void showFirstScreen(const std::shared_ptr<BaseTabBarController> &tabs);
    void openPagerOn(BaseTabBarController *tabs);
    // Selects `tab` and pushes the scene there; logged out, presents the login screen for `tab` instead and,
    // with `afterLogin`, pushes the scene once the user has logged in.
    void openOnTab(BaseTabBarController *tabs, int tab, const QString &identifier, bool afterLogin);
    void pushOnTab(BaseTabBarController *tabs, int tab, const QString &identifier);
    // Sets both badges to the payload's badge count minus one (no usable count reads as 0).
    void updateBadge(const QVariantMap &userInfo);
    void reportPosition(const api::Identity &identity, const QString &formattedAddress);

    std::chrono::milliseconds m_fixInterval;
    std::shared_ptr<kit::MapManager> m_mapManager;
    std::shared_ptr<kit::LocationManager> m_locationManager;
    QTimer *_timer = nullptr;
    kit::Location newLocation;
    std::shared_ptr<kit::ReverseGeocoder> geosearch;
    kit::ReverseGeocodeOption reverseGeoCodeOption;
    // The owner of the observers of a login that an opened screen waits for.
    QPointer<QObject> m_waitingForLogin;
};
