#pragma once
// What the walks through the whole app share: the stand-in with the demo data, the app's scenes, the real app
// delegate launched in one window as the demo driver with the device doubles, and the screen on top of the
// selected tab.
#include "harness/Harness.h"
#include "harness/PositionDoubles.h"
#include "harness/ScreenFixture.h"

#include <functional>
#include <memory>

class AppDelegate;

namespace kit {
class PushServiceDouble;
class ViewController;
} // namespace kit

namespace harness {

class TestWindow;

class AppFlowFixture
{
public:
    AppFlowFixture();
    ~AppFlowFixture();

    ScreenFixture fixture;
    standin::Server &server = fixture.server;
    PositionDoubles doubles;
    std::shared_ptr<kit::PushServiceDouble> push;
    std::shared_ptr<AppDelegate> delegate;

    // Call from initTestCase: the stand-in with the demo data, and the app's scenes.
    void start();
    // Call from cleanupTestCase.
    void stop();

    // Installs the device doubles, passes the guide and logs the demo driver in; runs `beforeLaunch` (a copy of
    // his profile, say); launches the app in its window. True once its tab controller stands.
    bool launch(const std::function<void()> &beforeLaunch = {});

    kit::ViewController *shownScreen() const;
    template<class Screen>
    Screen *waitForShown() const
    {
        waitFor([this] { return qobject_cast<Screen *>(shownScreen()) != nullptr; });
        return qobject_cast<Screen *>(shownScreen());
    }
    // Pops the shown screen; true once no request is pending.
    bool back();

private:
    std::unique_ptr<TestWindow> m_window;
};

} // namespace harness
