#pragma once
// What the account screens' tests add to the harness's screen fixture: the login storyboard, the
// secrets they type, and a clean login state.
#include "account/LoginStoryboard.h"
#include "common/LoginState.h"
#include "harness/Harness.h"
#include "harness/ScreenFixture.h"
#include "kit/controllers/AlertController.h"
#include "kit/core/UserDefaults.h"
#include "net/QPMReuqestClient.h"

#include <QLineEdit>
#include <QTest>

namespace accounttest {

using harness::closeAlert;
using harness::LogCapture;
using harness::noRequestPending;
using harness::requestsOf;
using harness::settleScreens;
using harness::tap;
using harness::typeInto;
using harness::waitForAlertMessage;
using harness::waitForRequests;

// The passwords and codes the tests type.
inline QStringList defaultSecrets()
{
    return {QStringLiteral("731946"), QStringLiteral("never-sent-pw"), QStringLiteral("pa55word"),
            QStringLiteral("old-pass"), QStringLiteral("new-pass")};
}

inline void clearLoginState()
{
    kit::UserDefaults &defaults = kit::UserDefaults::standard();
    for (const QLatin1String key : {LoginState::kLogined, LoginState::kCarrierAccount, LoginState::kPassword,
                                    LoginState::kUserName, LoginState::kUserNo, LoginState::kUserType})
        defaults.removeObjectForKey(key);
}

// The harness's fixture with the account screens' scenes registered.
class ScreenFixture : public harness::ScreenFixture
{
public:
    void start(const QStringList &secrets = defaultSecrets())
    {
        registerLoginStoryboard();
        harness::ScreenFixture::start(secrets);
    }
};

} // namespace accounttest
