#pragma once
// What the personal centre's tests share: the stand-in with the demo accounts, the demo driver logged in with
// a profile copy, and the personal tab in its navigation stack under a tab bar of five tabs, on screen.
#include "app/AppScenes.h"
#include "common/LoginState.h"
#include "harness/Harness.h"
#include "harness/Login.h"
#include "harness/ScreenFixture.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/TabBarController.h"
#include "kit/controllers/Toast.h"
#include "kit/core/UserDefaults.h"
#include "me/ThirdViewController.h"

#include <QTest>

namespace metest {

inline const QString kUserInfo = QStringLiteral("app_user/io_user_info");
inline const QString kChangeInfo = QStringLiteral("app_user/io_change_user_info");
inline const QString kLogout = QStringLiteral("app_user/io_login_out");

inline kit::UserDefaults &defaults() { return kit::UserDefaults::standard(); }

// The profile copy as the shell writes it after the demo driver's login.
inline void storeProfileCopy(const QVariantMap &overrides = {})
{
    QVariantMap profile{{"car_img", ""},
                        {"car_length", "9.6"},
                        {"car_no", "浙A·D8K25"},
                        {"car_tel", "13800000001"},
                        {"car_type", "厢式车"},
                        {"car_weight", "18"},
                        {"cust_name", "杭州顺通物流有限公司"},
                        {"cust_mobile", "0571-86021234"},
                        {"system_type", "1"},
                        {"old_img", ""},
                        {"user_id", "1"},
                        {"user_logid", "13800000001"},
                        {"user_name", "张建国"},
                        {"user_pic", ""}};
    profile.insert(overrides);
    for (auto it = profile.cbegin(); it != profile.cend(); ++it)
        defaults().setObject(it.value(), it.key());
}

// The personal tab at index 4 of a tab bar, in its navigation stack.
struct PersonalTab
{
    std::shared_ptr<ThirdViewController> tab = std::make_shared<ThirdViewController>();
    std::shared_ptr<kit::NavigationController> navigation = std::make_shared<kit::NavigationController>(tab);
    std::shared_ptr<kit::TabBarController> tabs = std::make_shared<kit::TabBarController>();

    explicit PersonalTab(harness::ScreenFixture &fixture)
    {
        std::vector<std::shared_ptr<kit::ViewController>> roots;
        for (int i = 0; i < 4; ++i)
            roots.push_back(std::make_shared<kit::NavigationController>(std::make_shared<kit::ViewController>()));
        roots.push_back(navigation);
        tabs->setViewControllers(roots);
        tabs->setSelectedIndex(4);
        fixture.setRoot(tabs);
    }

    kit::ViewController *top() const { return navigation->topViewController(); }
    template<class Screen>
    Screen *waitForTop() const
    {
        harness::waitFor([this] { return qobject_cast<Screen *>(top()) != nullptr; });
        return qobject_cast<Screen *>(top());
    }
    void pop() const { navigation->popViewControllerAnimated(false); }
    // A new root screen, as the app's tab bar makes one for every tab after a logout.
    void startAfresh()
    {
        tab = std::make_shared<ThirdViewController>();
        navigation->setViewControllers({tab}, false);
    }
};

// Waits until no request is open and the replies have been handled.
inline bool settle()
{
    return harness::waitFor([] { return harness::noRequestPending(); });
}

} // namespace metest
