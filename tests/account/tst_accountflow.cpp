// A new user's way through the app's real frame: registers with the texted code from the welcome
// overlay, sets a password on the reset screen, logs in as a driver, changes the password and logs
// in with the new one; a cargo owner logs in and gets the cargo owner's bar.
#include "AccountTesting.h"
#include "account/ChangeSecretViewController.h"
#include "account/ForgetLoginSecretViewController.h"
#include "account/LoginViewController.h"
#include "account/ZhuCeViewController.h"
#include "app/AppScenes.h"
#include "app/BaseTabBarController.h"
#include "app/CustomTabBar.h"
#include "app/LoginGate.h"
#include "common/LoginState.h"
#include "harness/TestMain.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/Storyboard.h"
#include "kit/controllers/Toast.h"

using namespace accounttest;

namespace {

template<class Screen>
bool waitForTop()
{
    return harness::waitFor([] { return dynamic_cast<Screen *>(harness::topScreen()) != nullptr; });
}

} // namespace

class TestAccountFlow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void newDriverFromRegistrationToPasswordChange();
    void cargoOwnerGetsOwnBar();

private:
    // Asks for a code on the screen on top, waits for its text and the issued id, types it.
    QString receiveCode(const char *buttonName, const char *codeField, const QString &phone);
    void logIn(const QString &phone, const QString &password);

    ScreenFixture m_fixture;
    standin::Server &m_server = m_fixture.server;
    std::shared_ptr<BaseTabBarController> m_tabs;
};

void TestAccountFlow::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    m_fixture.start({QStringLiteral("drive-2026"), QStringLiteral("drive-2027"), QStringLiteral("owner-pass")});
    registerAppScenes();
    m_tabs = kit::Storyboard::instantiateAs<BaseTabBarController>(QStringLiteral("Main"),
                                                                  QStringLiteral("BaseTabBarController"));
    QVERIFY(m_tabs);
    m_fixture.setRoot(m_tabs);
}

void TestAccountFlow::cleanupTestCase()
{
    HARNESS_VERIFY_NO_SECRETS(m_fixture.finishTest());
    m_tabs.reset();
    m_fixture.stop();
}

QString TestAccountFlow::receiveCode(const char *buttonName, const char *codeField, const QString &phone)
{
    const QString before = m_server.lastSmsCode(phone);
    if (!tap(buttonName) || !harness::waitFor([&] { return m_server.lastSmsCode(phone) != before; })
        || !harness::waitFor(noRequestPending))
        return {};
    const QString code = m_server.lastSmsCode(phone);
    m_fixture.log().addSecret(code);
    return typeInto(codeField, code) ? code : QString();
}

void TestAccountFlow::logIn(const QString &phone, const QString &password)
{
    QVERIFY(typeInto("phoneNumber", phone));
    QVERIFY(typeInto("mima", password));
    QVERIFY(tap("loginBtn"));
    QVERIFY(harness::waitFor([&] { return harness::topScreen() == m_tabs.get(); }));
}

void TestAccountFlow::newDriverFromRegistrationToPasswordChange()
{
    const QString phone = QStringLiteral("18800002222");
    QVERIFY(m_tabs->svc() && m_tabs->svc()->view()->isVisible());

    // Register from the welcome overlay with the code the stand-in texts.
    QVERIFY(tap("rigsterBtn"));
    QVERIFY(waitForTop<ZhuCeViewController>());
    QVERIFY(typeInto("phoneNumber", phone));
    QVERIFY(!receiveCode("getVerCodeBtn", "yanzhengma", phone).isEmpty());
    QVERIFY(tap("rigisterBtn"));
    QVERIFY(harness::waitFor([&] { return harness::visibleAlert() && harness::topScreen() != nullptr; }));
    QVERIFY(harness::waitFor([&] { return harness::visibleAlert()->presentingViewController() == m_tabs.get(); }));
    harness::saveScreenshot(QStringLiteral("flow"), QStringLiteral("1-registered"));
    closeAlert();

    // Set a password of one's own through the reset screen of the login screen, a minute later (a phone
    // gets one code a minute).
    m_server.advanceClock(60);
    QVERIFY(tap("loginBtn"));
    QVERIFY(waitForTop<LoginViewController>());
    QVERIFY(tap("wangjimimaBtn"));
    QVERIFY(waitForTop<ForgetLoginSecretViewController>());
    QVERIFY(typeInto("phoneNumber", phone));
    QVERIFY(!receiveCode("getVeriCodeBtn", "verificodeTextfield", phone).isEmpty());
    QVERIFY(typeInto("secret", QStringLiteral("drive-2026")));
    QVERIFY(typeInto("repetitionSecret", QStringLiteral("drive-2026")));
    QVERIFY(tap("confirmButton"));
    QVERIFY(waitForTop<LoginViewController>());

    // Log in: a registered user is a driver; the overlay goes, no cargo owner bar.
    logIn(phone, QStringLiteral("drive-2026"));
    QVERIFY(!m_tabs->svc()->view()->isVisible());
    QVERIFY(!m_tabs->tabbar()->isVisible());
    QCOMPARE(kit::UserDefaults::standard().stringForKey(LoginState::kUserType), QStringLiteral("4"));
    harness::saveScreenshot(QStringLiteral("flow"), QStringLiteral("2-driver-logged-in"));

    // Change the password on the screen the settings page pushes.
    auto *home = dynamic_cast<kit::NavigationController *>(m_tabs->selectedViewController());
    QVERIFY(home);
    auto change = std::make_shared<ChangeSecretViewController>();
    home->pushViewController(change, true);
    QVERIFY(harness::waitFor([&] { return home->topViewController() == change.get(); }));
    QVERIFY(typeInto("OldSecretTextfield", QStringLiteral("drive-2026")));
    QVERIFY(typeInto("NewSecretTextfield", QStringLiteral("drive-2027")));
    QVERIFY(tap("saveBtn"));
    QVERIFY(harness::waitFor([] { return harness::toasts().contains(QStringLiteral("修改成功")); }));
    harness::saveScreenshot(QStringLiteral("flow"), QStringLiteral("3-password-changed"));
    home->popViewControllerAnimated(false);

    // The new password is the one the service now takes.
    presentLoginScreen(m_tabs, 4);
    QVERIFY(waitForTop<LoginViewController>());
    logIn(phone, QStringLiteral("drive-2027"));
    QCOMPARE(m_tabs->selectedIndex(), 4);
}

void TestAccountFlow::cargoOwnerGetsOwnBar()
{
    m_server.createUser({{QStringLiteral("user_logid"), QStringLiteral("13600003333")},
                         {QStringLiteral("user_type"), QStringLiteral("2")},
                         {QStringLiteral("user_name"), QStringLiteral("王老板")}},
                        QStringLiteral("owner-pass"));
    presentLoginScreen(m_tabs, 4);
    QVERIFY(waitForTop<LoginViewController>());
    logIn(QStringLiteral("13600003333"), QStringLiteral("owner-pass"));
    QVERIFY(m_tabs->tabbar()->isVisible());
    QCOMPARE(kit::UserDefaults::standard().stringForKey(LoginState::kUserType), QStringLiteral("2"));
    harness::saveScreenshot(QStringLiteral("flow"), QStringLiteral("4-cargo-owner-logged-in"));
}

LUMETRA_TEST_MAIN(TestAccountFlow)
#include "tst_accountflow.moc"
