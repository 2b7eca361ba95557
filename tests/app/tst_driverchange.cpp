// Two drivers on one phone: driver A leaves his data on a screen, logs out through 设置, and driver B logs in.
// Nothing of A is drawn on any tab for B, nothing of A goes out in B's requests, and an answer asked for A that
// lands after B's login reaches none of B's screens or his profile copy.
#include "app/AppDelegate.h"
#include "app/BaseTabBarController.h"
#include "common/LoginState.h"
#include "common/list/ListScreenBase.h"
#include "harness/AppFlowFixture.h"
#include "harness/Harness.h"
#include "harness/Login.h"
#include "harness/TestMain.h"
#include "kit/controllers/AlertController.h"
#include "kit/controllers/NavigationController.h"
#include "kit/core/UserDefaults.h"
#include "kit/testing/LocationServiceDouble.h"
#include "kit/views/TableView.h"
#include "kit/views/TableViewCell.h"
#include "me/PersonalInfoViewController.h"
#include "me/ThirdViewController.h"
#include "messages/ConsultDetailViewController.h"
#include "net/QPMReuqestClient.h"

#include <QJsonDocument>
#include <QSet>
#include <QTest>

#include <functional>

namespace {

const harness::TestUser kDriverB{.userNo = QString(),
                                 .userType = QStringLiteral("1"),
                                 .name = QStringLiteral("李乙"),
                                 .account = QStringLiteral("13700000009")};
const QString kPasswordB = QStringLiteral("driverB-2026");
const QString kRemarkOfA = QStringLiteral("甲的私人备注X9");

// Long enough for the logout and B's login to happen before it comes.
constexpr int kLateMs = 2500;

enum Tab { Home, Publish, Waybills, Messages, Personal };

using harness::AppFlowFixture;

// Taps a row of the shown screen by its text and waits for what it opens to have its answers.
bool openRow(const QString &title) { return harness::tapText(title) && harness::waitFor(harness::noRequestPending); }

std::function<bool(AppFlowFixture &)> tapping(const char *title)
{
    return [title](AppFlowFixture &) { return openRow(QString::fromUtf8(title)); };
}

bool alreadyThere(AppFlowFixture &) { return true; }

bool openFirstConsultation(AppFlowFixture &app)
{
    if (!openRow(QStringLiteral("我的咨询")))
        return false;
    const auto *list = qobject_cast<ListScreenBase *>(app.shownScreen());
    kit::TableViewCell *first = list ? list->tableview()->cellForRowAtIndexPath({0, 0}) : nullptr;
    return first && harness::tap(first) && app.waitForShown<ConsultDetailViewController>()
           && harness::waitFor(harness::noRequestPending);
}

// The bids near him: the list asks once a position fix is there.
bool openBidsAfterAFix(AppFlowFixture &app)
{
    const int started = app.doubles.service->startCount();
    if (!harness::tapText(QStringLiteral("自寻货源"))
        || !harness::waitFor([&] { return app.doubles.service->startCount() > started; }))
        return false;
    app.doubles.service->deliverFix(30.27, 120.15);
    return harness::waitFor(harness::noRequestPending);
}

bool openProfileEditor(AppFlowFixture &app)
{
    auto *personal = qobject_cast<ThirdViewController *>(app.shownScreen());
    if (!personal)
        return false;
    personal->PersonalInfoClicked();
    return app.waitForShown<PersonalInfoViewController>() && harness::waitFor(harness::noRequestPending);
}

bool typeRemarkAndVolume(AppFlowFixture &)
{
    return harness::typeInto("Other", kRemarkOfA) && harness::typeInto("Volume", QStringLiteral("77"));
}

struct PersonalScreen
{
    const char *name;
    Tab tab;
    // Opens the screen from its tab's root; the user's data is on it when this returns true.
    std::function<bool(AppFlowFixture &)> open;
    // What A types there himself.
    std::function<bool(AppFlowFixture &)> type = alreadyThere;
};

const PersonalScreen kScreens[] = {
    {"publish form: picks, remark and volume", Publish, alreadyThere, typeRemarkAndVolume},
    {"my offers", Messages, tapping("我的发布")},
    {"pushed offers", Messages, tapping("推送货源")},
    {"my bids", Messages, openBidsAfterAFix},
    {"consultations", Messages, tapping("我的咨询")},
    {"a consultation thread", Messages, openFirstConsultation},
    {"profile editor", Personal, openProfileEditor},
    {"certification", Personal, tapping("我的认证")},
    {"receivables", Personal, tapping("我的应收")},
    {"waybills", Waybills, alreadyThere},
};

// The texts on screen but a list's time of its last refresh, which is the clock's, not a driver's, and moves with
// the minute between two looks.
QSet<QString> shownTexts()
{
    QSet<QString> shown;
    for (const QString &text : harness::visibleTexts())
        if (!text.startsWith(QStringLiteral("最后更新")))
            shown.insert(text);
    return shown;
}

// Every text value of a reply, at any depth: what a screen could draw of it.
void collectTexts(const QVariant &value, QSet<QString> &texts)
{
    if (value.typeId() == QMetaType::QVariantMap)
        for (const QVariant &item : value.toMap())
            collectTexts(item, texts);
    else if (value.typeId() == QMetaType::QVariantList)
        for (const QVariant &item : value.toList())
            collectTexts(item, texts);
    else if (const QString text = value.toString(); text.size() > 1)
        texts.insert(text);
}

} // namespace

class TestDriverChange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void nothingOfTheLastDriverStays_data();
    void nothingOfTheLastDriverStays();
    void lateAnswerForTheLastDriver_data();
    void lateAnswerForTheLastDriver();

private:
    BaseTabBarController *tabs() const { return m_app.delegate->tabController.get(); }
    // Every request answered but the ones the test holds back.
    bool settled() const;
    bool showTab(Tab tab);
    // 我的 › 设置 › 退出登录, confirmed in the sheet; the login screen is then on top.
    bool logOutThroughSettings();
    bool logInAsB();
    // The texts drawn on every tab, each as its stack shows it now.
    QSet<QString> textsOfEveryTab();
    // Every request after the journal's first `from` entries that names A or carries his remark.
    QStringList requestsOfA(qsizetype from) const;

    harness::AppFlowFixture m_app;
    standin::Server &m_server = m_app.server;
    QString m_userNoB;
    int m_heldBack = 0;
};

void TestDriverChange::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    m_app.start();
    m_app.fixture.log().addSecret(kPasswordB);
    m_userNoB = m_server.createUser(
        {{"user_logid", kDriverB.account}, {"user_type", kDriverB.userType}, {"user_name", kDriverB.name}}, kPasswordB);
    QVERIFY(!m_userNoB.isEmpty());
}

void TestDriverChange::cleanupTestCase() { m_app.stop(); }

void TestDriverChange::init()
{
    m_heldBack = 0;
    m_app.fixture.beginTest();
    QVERIFY(m_app.launch());
}

void TestDriverChange::cleanup()
{
    m_server.setReplyTwist({});
    m_app.delegate.reset();
    harness::settleScreens();
    HARNESS_VERIFY_NO_SECRETS(m_app.fixture.finishTest());
}

bool TestDriverChange::settled() const
{
    return harness::waitFor([this] { return QPMReuqestClient::sharedClient()->pendingRequestCount() <= m_heldBack; });
}

bool TestDriverChange::showTab(Tab tab)
{
    tabs()->setSelectedIndex(tab);
    return settled();
}

bool TestDriverChange::logOutThroughSettings()
{
    if (!showTab(Personal))
        return false;
    if (auto *navigation = qobject_cast<kit::NavigationController *>(tabs()->selectedViewController()))
        navigation->popToRootViewControllerAnimated(false);
    return harness::tapText(QStringLiteral("设置")) && settled() && harness::tapText(QStringLiteral("退出登录"))
           && harness::waitForAlert() && harness::tapText(QStringLiteral("退出登录"))
           && harness::waitFor([] { return harness::findByName(QStringLiteral("loginBtn")) != nullptr; });
}

bool TestDriverChange::logInAsB()
{
    return harness::typeInto("phoneNumber", kDriverB.account) && harness::typeInto("mima", kPasswordB)
           && harness::tap("loginBtn")
           && harness::waitFor([this] { return harness::topScreen() == tabs() && LoginState::userNo() == m_userNoB; })
           && settled();
}

QSet<QString> TestDriverChange::textsOfEveryTab()
{
    QSet<QString> texts;
    for (Tab tab : {Home, Publish, Waybills, Messages, Personal}) {
        if (!showTab(tab))
            return {};
        texts |= shownTexts();
    }
    return texts;
}

QStringList TestDriverChange::requestsOfA(qsizetype from) const
{
    QStringList found;
    const auto &journal = m_server.journal();
    for (qsizetype i = from; i < journal.size(); ++i) {
        const QVariantMap &fields = journal[i].fields;
        const QString body = QString::fromUtf8(QJsonDocument::fromVariant(fields).toJson(QJsonDocument::Compact));
        if (fields.value(QStringLiteral("user_no")).toString() == harness::kDemoDriver.userNo
            || body.contains(kRemarkOfA))
            found << journal[i].action + QLatin1Char(' ') + body;
    }
    return found;
}

void TestDriverChange::nothingOfTheLastDriverStays_data()
{
    QTest::addColumn<int>("screen");
    for (int i = 0; i < int(std::size(kScreens)); ++i)
        QTest::newRow(kScreens[i].name) << i;
}

void TestDriverChange::nothingOfTheLastDriverStays()
{
    QFETCH(int, screen);
    const PersonalScreen &row = kScreens[screen];

    QVERIFY(showTab(row.tab));
    QVERIFY(row.open(m_app) && row.type(m_app));
    const QSet<QString> seenByA = shownTexts();

    QVERIFY(logOutThroughSettings());
    QVERIFY(logInAsB());
    const qsizetype sinceLogin = m_server.journal().size();
    const QSet<QString> everyTabForB = textsOfEveryTab();
    QVERIFY(!everyTabForB.isEmpty());
    // B at the same place (or as near as his data lets him come): what A saw there and B does not is A's own.
    QVERIFY(showTab(row.tab));
    row.open(m_app);
    const QSet<QString> ofA = seenByA - shownTexts();
    QVERIFY2(!ofA.isEmpty(), "A's screen showed nothing of his own");
    const QSet<QString> leaked = everyTabForB & ofA;
    QVERIFY2(leaked.isEmpty(), qPrintable(QStringList(leaked.begin(), leaked.end()).join(u'|')));

    // What B can send from the form goes out without A's values, if it goes out at all.
    QVERIFY(showTab(Publish));
    QVERIFY(harness::tap("publishButton"));
    QVERIFY(harness::waitFor(harness::noRequestPending));
    const QStringList sent = requestsOfA(sinceLogin);
    QVERIFY2(sent.isEmpty(), qPrintable(sent.join(u'\n')));
}

void TestDriverChange::lateAnswerForTheLastDriver_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("consultations list") << QStringLiteral("app_message/get_consult_list");
    QTest::newRow("tab bar's profile fetch") << QStringLiteral("app_user/io_user_info");
}

void TestDriverChange::lateAnswerForTheLastDriver()
{
    QFETCH(QString, action);
    // A's own answer, held back until after B's login; later requests are answered at once.
    QSet<QString> textsOfA;
    bool heldOnce = false;
    m_server.setReplyTwist([&](const QString &answered, const QVariant &envelope) {
        standin::ScriptedReply reply = standin::ScriptedReply::envelope(envelope);
        if (answered != action || std::exchange(heldOnce, true))
            return reply;
        collectTexts(envelope, textsOfA);
        return reply.delayed(kLateMs);
    });

    if (action.startsWith(QLatin1String("app_user"))) {
        tabs()->requestWithParams();
    } else {
        QVERIFY(showTab(Messages));
        QVERIFY(harness::tapText(QStringLiteral("我的咨询")));
    }
    QVERIFY(harness::waitFor([&] { return heldOnce; }));
    m_heldBack = 1;
    QVERIFY(logOutThroughSettings());
    QVERIFY(logInAsB());
    const QSet<QString> beforeLanding = textsOfEveryTab();
    QVERIFY2(!harness::noRequestPending(), "A's answer came before B's login");
    m_heldBack = 0;
    QVERIFY(harness::waitFor(harness::noRequestPending, kLateMs * 2));
    QVERIFY(!textsOfA.isEmpty());

    const QSet<QString> leaked = (textsOfEveryTab() - beforeLanding) & textsOfA;
    QVERIFY2(leaked.isEmpty(), qPrintable(QStringList(leaked.begin(), leaked.end()).join(u'|')));
    const kit::UserDefaults &defaults = kit::UserDefaults::standard();
    for (const QLatin1String key : {LoginState::kCustName, LoginState::kCustMobile, LoginState::kCarNo})
        QVERIFY2(!textsOfA.contains(defaults.stringForKey(key)), qPrintable(key + " of A stored for B"));
}

LUMETRA_TEST_MAIN(TestDriverChange)
#include "tst_driverchange.moc"
