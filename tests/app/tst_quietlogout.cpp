// A logout through 设置 shows the login screen and nothing else, whatever the tabs' fresh roots hear meanwhile: the
// service refusing every load, or none of them getting through. What a root out of view has to tell waits for its
// tab to be shown.
#include "app/AppDelegate.h"
#include "app/BaseTabBarController.h"
#include "harness/AppFlowFixture.h"
#include "harness/Harness.h"
#include "harness/TestMain.h"
#include "kit/controllers/AlertController.h"
#include "kit/controllers/NavigationController.h"
#include "kit/views/Animation.h"
#include "net/QPMReuqestClient.h"
#include "standin/ScriptedReply.h"

#include <QTest>

using standin::ScriptedReply;

namespace {

enum class Service { Answers, RefusesEverything, Unreachable };

enum Tab { Home = 0, Personal = 4 };

// What the service answers from the logout on.
standin::Server::ReplyTwist twistOf(Service service)
{
    switch (service) {
    case Service::Answers:
        return {};
    case Service::RefusesEverything:
        return [](const QString &, const QVariant &) {
            return ScriptedReply::envelope(QVariantMap{{QStringLiteral("code"), 0}});
        };
    case Service::Unreachable:
        return [](const QString &, const QVariant &) { return ScriptedReply::status(502); };
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Service)

class TestQuietLogout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { m_app.stop(); }
    void init();
    void cleanup();
    void loginScreenAloneAfterALogout_data();
    void loginScreenAloneAfterALogout();

private:
    BaseTabBarController *tabs() const { return m_app.delegate->tabController.get(); }
    bool settled() const
    {
        return harness::waitFor([] { return QPMReuqestClient::sharedClient()->pendingRequestCount() == 0; });
    }

    harness::AppFlowFixture m_app;
};

void TestQuietLogout::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    m_app.start();
}

void TestQuietLogout::init()
{
    m_app.fixture.beginTest();
    QVERIFY(m_app.launch());
}

void TestQuietLogout::cleanup()
{
    m_app.server.setReplyTwist({});
    m_app.delegate.reset();
    harness::settleScreens();
    HARNESS_VERIFY_NO_SECRETS(m_app.fixture.finishTest());
}

void TestQuietLogout::loginScreenAloneAfterALogout_data()
{
    QTest::addColumn<Service>("service");
    QTest::addColumn<QString>("toldOnHome"); // the home tab's alert once the driver goes there; null: none
    QTest::newRow("service answers") << Service::Answers << QString();
    QTest::newRow("service refuses everything") << Service::RefusesEverything << "网络出错，请重新请求。";
    QTest::newRow("service unreachable") << Service::Unreachable << QString();
}

// The driver's own path at real speed: 我的 › 设置 › 退出登录, the settings sliding away under the login screen
// while every tab gets its new root.
void TestQuietLogout::loginScreenAloneAfterALogout()
{
    QFETCH(Service, service);
    QFETCH(QString, toldOnHome);
    QVERIFY(settled());
    tabs()->setSelectedIndex(Personal);
    QVERIFY(settled());
    QVERIFY(harness::tapText(QStringLiteral("设置")));
    QVERIFY(settled());
    harness::RealSpeedAnimations realSpeed;
    QVERIFY(harness::tapText(QStringLiteral("退出登录")));
    QVERIFY(harness::waitForAlert());
    m_app.server.setReplyTwist(twistOf(service));
    QVERIFY(harness::tapText(QStringLiteral("退出登录")));
    QVERIFY(harness::waitFor([] { return harness::findByName(QStringLiteral("loginBtn")) != nullptr; }));
    QVERIFY(settled());
    QTest::qWait(1000);
    QVERIFY(harness::findByName(QStringLiteral("loginBtn")));
    QVERIFY2(!harness::visibleAlert(), qPrintable(harness::visibleAlert() ? harness::visibleAlert()->message() : ""));
    QCOMPARE(harness::toasts(), QStringList());
    harness::saveScreenshot(QStringLiteral("quietlogout"), QString::fromUtf8(QTest::currentDataTag()));

    // Leaving the login screen shows the home tab, and what its root had to tell.
    QVERIFY(harness::tapText(QStringLiteral("取消")));
    QVERIFY(harness::waitFor([this] { return !tabs()->presentedViewController() && tabs()->selectedIndex() == Home; }));
    if (toldOnHome.isNull()) {
        QTest::qWait(300);
        QVERIFY(!harness::visibleAlert());
    } else {
        QCOMPARE(harness::waitForAlertMessage(), toldOnHome);
        harness::closeAlert();
    }
}

LUMETRA_TEST_MAIN(TestQuietLogout)
#include "tst_quietlogout.moc"
