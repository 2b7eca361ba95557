#pragma once
// The frame of the app: five tabs, each a navigation stack; the home tab is always open, the other four
// only after a login. A welcome overlay covers it when it loads while nobody is logged in. After a
// login it lays the cargo owner's bar over its own ("Huozhu") or takes it away ("Driver"), and one
// second later refreshes the profile copy in user defaults.
#include "api/ServicePost.h"
#include "kit/controllers/TabBarController.h"

#include <QPointer>
#include <QStringList>

#include <array>

class CustomTabBar;
namespace kit {
struct Notification;
}
class ReplyEnvelope;

class BaseTabBarController : public kit::TabBarController
{
    Q_OBJECT
public:
    // The delay between a login and the profile refresh.
    static constexpr int kRefreshDelayMs = 1000;
    // The storyboard scene of each tab's root screen, in the order of the tabs.
    static constexpr std::array<const char *, 5> kTabRootScenes{"FirstViewController", "ForthViewController",
                                                                "SecondViewController", "FifthViewController",
                                                                "ThirdViewController"};

    BaseTabBarController();

    // The cargo owner's bar, built when first shown or asked for; on screen only after a cargo owner logs in.
    CustomTabBar *tabbar();
    // The welcome overlay, made only when the view loads while nobody is logged in.
    const std::shared_ptr<kit::ViewController> &svc() const { return m_svc; }

    // Cargo owner bar on, overlay off, profile refresh one second later.
    void addTabBar();
    // Cargo owner bar off, overlay off, profile refresh one second later.
    void removeTabBar();
    void requestWithParams();

    // The push kit's connection events and custom messages.
    void networkDidSetup(const kit::Notification &notification);
    void networkDidClose(const kit::Notification &notification);
    void networkDidRegister(const kit::Notification &notification);
    void networkDidLogin(const kit::Notification &notification);
    // Binds the app's push tags and alias to this device.
    void bindPushAlias();
    void networkDidReceiveMessage(const kit::Notification &notification);
    void serviceError(const kit::Notification &notification);
    // A map as readable text for the log (secrets hidden); nothing for an empty map.
    static QString logDic(const QVariantMap &dictionary);
    // The push application key in lower case.
    static QString getAppKey();
    void addMessageCount();
    void addNotificationCount();
    // Log lines of the custom messages received, newest first.
    const QStringList &messageContents() const { return _messageContents; }

protected:
    void viewDidLoad() override;
    // The login gate: the home tab always, the others only while logged in.
    bool shouldSelectViewController(kit::ViewController *controller) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void styleTabBar();
    void loadCargoOwnerBar();
    void cancelledLogin();
    void showWelcomeOverlay();
    void removeWelcomeOverlay();
    void observePushKit();
    void uploadPushRegistrationId(const api::Identity &identity);
    void scheduleProfileRefresh();
    void userInfoReceived(const ReplyEnvelope &envelope);
    void showLoginAlert(const QString &message);
    // A cargo owner's bar also after a relaunch, not only right after the login.
    void restoreCargoOwnerBar();
    // Every tab's stack back to a new root screen, as at launch: nothing the last user saw or typed stays for the
    // next one (the forms fill again from the next user's profile).
    void startTabsAfresh();

    CustomTabBar *m_tabbar = nullptr;
    QPointer<QWidget> m_topLine;
    std::shared_ptr<kit::ViewController> m_svc;
    qint32 _messageCount = 0;
    qint32 _notificationCount = 0;
    QStringList _messageContents;
};
