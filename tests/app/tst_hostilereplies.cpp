// Every screen that fills itself from the service, opened in the running app while the service answers with
// hostile replies: a body that is not JSON or is empty, an envelope of the wrong shape, and the service's own
// answers with the types of their values changed (texts as lists, values as objects or null, numbers out of every
// range, lists and objects swapped, texts with markup, format directives and a NUL). Each screen takes the answer
// without a crash (the sanitizers watch in CI), draws, and does not ask again and again; the app still starts
// with every answer of its start-up twisted the same way. The user's own actions (a bid, a message, a saved or
// deleted offer, a profile change, a login, a registration) take them too, and an answer whose envelope is broken is
// never told as a success (nor logs the user in).
#include "account/LoginStoryboard.h"
#include "account/LoginViewController.h"
#include "account/ZhuCeViewController.h"
#include "app/AppDelegate.h"
#include "app/BaseTabBarController.h"
#include "common/LoginState.h"
#include "common/Openers.h"
#include "common/PersonalWeightViewController.h"
#include "harness/AppFlowFixture.h"
#include "harness/Login.h"
#include "harness/TestMain.h"
#include "kit/controllers/AlertController.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/Storyboard.h"
#include "kit/controllers/Toast.h"
#include "kit/controllers/Window.h"
#include "market/CheyuanDetailViewController.h"
#include "market/FirstDetailViewController.h"
#include "market/HuoyuanDetailViewController.h"
#include "market/LineDetailViewController.h"
#include "me/PersonalInfoViewController.h"
#include "messages/ConsultDetailViewController.h"
#include "messages/FoundGoodsViewController.h"
#include "messages/MyConsultViewController.h"
#include "messages/MyPublishViewController.h"
#include "messages/PublishViewController.h"
#include "publish/PublishTesting.h"

#include <QPushButton>
#include <QTest>

#include <functional>

using standin::ScriptedReply;

namespace {

// More requests than this from opening one screen is a screen asking again and again.
constexpr int kMostRequests = 12;

using Leaf = std::function<QVariant(const QVariant &)>;

// `value` with every value that is neither a list nor an object replaced by what `leaf` makes of it.
QVariant mapLeaves(const QVariant &value, const Leaf &leaf)
{
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
        QVariantList list;
        for (const QVariant &item : value.toList())
            list << mapLeaves(item, leaf);
        return list;
    }
    if (value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantHash) {
        QVariantMap map;
        const QVariantMap source = value.toMap();
        for (auto it = source.begin(); it != source.end(); ++it)
            map.insert(it.key(), mapLeaves(it.value(), leaf));
        return map;
    }
    return leaf(value);
}

// `value` with its lists made objects keyed by position and its objects made lists of their values.
QVariant swapContainers(const QVariant &value)
{
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
        QVariantMap map;
        const QVariantList list = value.toList();
        for (qsizetype i = 0; i < list.size(); ++i)
            map.insert(QString::number(i), swapContainers(list.at(i)));
        return map;
    }
    if (value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantHash) {
        QVariantList list;
        for (const QVariant &item : value.toMap())
            list << swapContainers(item);
        return list;
    }
    return value;
}

// The twists after which the app cannot know that the service did what was asked.
bool breaksEnvelope(const QString &twist)
{
    return twist == "not JSON" || twist == "empty body" || twist == "envelope in a list" || twist == "code an object";
}

bool isText(const QVariant &value) { return value.typeId() == QMetaType::QString; }

// The envelope with its result changed by `change`; its code stays, so that the app reads the result.
ScriptedReply withResult(const QVariant &envelope, const std::function<QVariant(const QVariant &)> &change)
{
    QVariantMap map = envelope.toMap();
    map.insert(QStringLiteral("result"), change(map.value(QStringLiteral("result"))));
    return ScriptedReply::envelope(map);
}

ScriptedReply withLeaves(const QVariant &envelope, const Leaf &leaf)
{
    return withResult(envelope, [&leaf](const QVariant &result) { return mapLeaves(result, leaf); });
}

const QHash<QString, standin::Server::ReplyTwist> &twists()
{
    static const QHash<QString, standin::Server::ReplyTwist> all{
        {"not JSON",
         [](const QString &, const QVariant &) {
             return ScriptedReply::raw("<html><body><h1>502 Bad Gateway</h1></body></html>");
         }},
        {"empty body", [](const QString &, const QVariant &) { return ScriptedReply::raw(QByteArray()); }},
        {"envelope in a list",
         [](const QString &, const QVariant &envelope) { return ScriptedReply::envelope(QVariantList{envelope}); }},
        {"code an object",
         [](const QString &, const QVariant &envelope) {
             QVariantMap map = envelope.toMap();
             map.insert(QStringLiteral("code"), QVariantMap{{QStringLiteral("value"), 1}});
             return ScriptedReply::envelope(map);
         }},
        {"result a text",
         [](const QString &, const QVariant &envelope) {
             return withResult(envelope, [](const QVariant &) { return QStringLiteral("异常"); });
         }},
        {"values in lists",
         [](const QString &, const QVariant &envelope) {
             return withLeaves(envelope, [](const QVariant &leaf) { return QVariantList{leaf}; });
         }},
        {"values as objects",
         [](const QString &, const QVariant &envelope) {
             return withLeaves(envelope, [](const QVariant &leaf) { return QVariantMap{{QStringLiteral("v"), leaf}}; });
         }},
        {"values null",
         [](const QString &, const QVariant &envelope) {
             return withLeaves(envelope, [](const QVariant &) { return QVariant::fromValue(nullptr); });
         }},
        {"numbers out of range",
         [](const QString &, const QVariant &envelope) {
             return withLeaves(envelope, [](const QVariant &leaf) {
                 return isText(leaf) ? QVariant(QStringLiteral("-99999999999999999999999")) : QVariant(1e300);
             });
         }},
        {"lists and objects swapped",
         [](const QString &, const QVariant &envelope) { return withResult(envelope, swapContainers); }},
        {"texts with markup",
         [](const QString &, const QVariant &envelope) {
             return withLeaves(envelope, [](const QVariant &leaf) {
                 return isText(leaf) ? QVariant(leaf.toString() + QStringLiteral("%1%s%n<b>粗</b>\n") + QChar(u'\0')
                                                + QStringLiteral("尾"))
                                     : leaf;
             });
         }},
    };
    return all;
}

QStringList twistNames()
{
    QStringList names = twists().keys();
    names.sort();
    return names;
}

} // namespace

class TestHostileReplies : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void screenTakesTwistedReplies_data();
    void screenTakesTwistedReplies();
    void actionTakesTwistedReplies_data();
    void actionTakesTwistedReplies();
    void appStartsWithTwistedReplies_data();
    void appStartsWithTwistedReplies();

private:
    // The rows of the list `action` answers the demo driver with, at `page`: the result, or its list under
    // `listKey`.
    QVariantList rowsOf(const QString &action, int page = 1, const QString &listKey = QStringLiteral("list"));
    QString firstOf(const QString &action, const QString &key);
    std::shared_ptr<kit::ViewController> make(const QString &screen);
    // The screen of `action`, shown and filled with the service's plain answers.
    std::shared_ptr<kit::ViewController> openFor(const QString &action);
    // Does `action` on `screen` the way the user does.
    void perform(const QString &action, kit::ViewController &screen);
    kit::NavigationController *shownNavigation() const;
    // Launches the app afresh, with fresh device doubles.
    bool launch();
    // Waits for every request to be answered, giving the position fixes asked meanwhile.
    bool settle();

    harness::AppFlowFixture m_app;
    standin::Server &m_server = m_app.server;
    QHash<QString, QString> m_ids;
    // Goods not bid on yet, one for each bid: a second bid on the same goods is refused.
    QStringList m_freshGoods;
    QVariantMap m_ownOffer;
    // Position fixes asked so far and answered by settle().
    int m_fixesGiven = 0;
};

void TestHostileReplies::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    m_app.start();
    QVERIFY(launch());
    QVERIFY(settle());
    m_ids.insert("order_no", firstOf("app_waybill/io_waybill_list", "order_no"));
    m_ids.insert("carbill_no", firstOf("app_carbill/io_carbill_list", "carbill_no"));
    m_ids.insert("consult_bill", firstOf("app_message/get_consult_list", "consult_bill"));
    for (const QString &id : std::as_const(m_ids))
        QVERIFY(!id.isEmpty());
    for (int page = 2; page <= 3; ++page)
        for (const QVariant &row : rowsOf("app_waybill/io_waybill_list", page))
            m_freshGoods << row.toMap().value(QStringLiteral("order_no")).toString();
    m_ownOffer = rowsOf("app_bill/get_car_bill_list", 1, QStringLiteral("carbill")).value(0).toMap();
    QVERIFY(!m_ownOffer.isEmpty());
}

void TestHostileReplies::cleanupTestCase() { m_app.stop(); }

void TestHostileReplies::init() { m_app.fixture.beginTest(); }

void TestHostileReplies::cleanup()
{
    m_server.setReplyTwist({});
    while (harness::visibleAlert())
        harness::closeAlert();
    if (kit::NavigationController *navigation = shownNavigation()) {
        if (navigation->presentedViewController())
            navigation->dismissViewControllerAnimated(false);
        navigation->popToRootViewControllerAnimated(false);
    }
    QVERIFY(settle());
    harness::logIn();
    // Not checked for secrets: a twist moves values out of their keys, where the log's redaction by key cannot
    // find them; what the app logs of the service's real answers every other test checks.
    m_app.fixture.finishTest();
}

QVariantList TestHostileReplies::rowsOf(const QString &action, int page, const QString &listKey)
{
    const ReplyEnvelope reply
        = harness::askService(m_server, action, harness::driverBody({{"page", QString::number(page)}}));
    return reply.resultList().isEmpty() ? reply.resultMap().value(listKey).toList() : reply.resultList();
}

QString TestHostileReplies::firstOf(const QString &action, const QString &key)
{
    return rowsOf(action).value(0).toMap().value(key).toString();
}

kit::NavigationController *TestHostileReplies::shownNavigation() const
{
    return qobject_cast<kit::NavigationController *>(m_app.delegate->tabController->selectedViewController());
}

bool TestHostileReplies::launch()
{
    m_fixesGiven = 0;
    return m_app.launch();
}

bool TestHostileReplies::settle()
{
    // A reply may start the next request (a reload, a fix asked): settled once a round starts nothing new.
    for (int round = 0; round < kMostRequests; ++round) {
        if (!harness::waitFor(harness::noRequestPending))
            return false;
        QCoreApplication::processEvents();
        const int starts = m_app.doubles.manager->startCount();
        if (starts > m_fixesGiven) {
            m_fixesGiven = starts;
            m_app.doubles.manager->deliverFix(30.27, 120.15);
        } else if (harness::noRequestPending()) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<kit::ViewController> TestHostileReplies::make(const QString &screen)
{
    if (screen == "HuoyuanDetailViewController") {
        auto detail = kit::Storyboard::instantiateAs<HuoyuanDetailViewController>("Main", screen);
        detail->setIsBidding(true);
        detail->setOrder_no(m_ids.value("order_no"));
        return detail;
    }
    if (screen == "CheyuanDetailViewController") {
        auto detail = kit::Storyboard::instantiateAs<CheyuanDetailViewController>("Main", screen);
        detail->setCarbill_no(m_ids.value("carbill_no"));
        return detail;
    }
    if (screen == "FirstDetailViewController") {
        auto detail = kit::Storyboard::instantiateAs<FirstDetailViewController>("Main", screen);
        detail->setCust_id(QStringLiteral("C1001"));
        return detail;
    }
    if (screen == "LineDetailViewController") {
        auto detail = kit::Storyboard::instantiateAs<LineDetailViewController>("Main", screen);
        detail->setLine_id(QStringLiteral("17"));
        return detail;
    }
    if (screen == "ConsultDetailViewController") {
        auto thread = kit::Storyboard::instantiateAs<ConsultDetailViewController>("Main", screen);
        thread->setConsult_bill(m_ids.value("consult_bill"));
        return thread;
    }
    // The message centre's lists are made by the hub, outside the storyboard.
    if (screen == "FoundGoodsViewController")
        return std::make_shared<FoundGoodsViewController>();
    if (screen == "MyConsultViewController")
        return std::make_shared<MyConsultViewController>();
    if (screen == "MyPublishViewController")
        return std::make_shared<MyPublishViewController>();
    return kit::Storyboard::instantiate(QStringLiteral("Main"), screen);
}

void TestHostileReplies::screenTakesTwistedReplies_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("twist");
    const QStringList screens{
        "FirstViewController",
        "HuoyuanViewController",
        "CheyuanViewController",
        "ZhuanxianViewController",
        "HuoyuanDetailViewController",
        "CheyuanDetailViewController",
        "FirstDetailViewController",
        "LineDetailViewController",
        "SecondViewController",
        "MyReceivableViewController",
        "FifthViewController",
        "PublishViewController",
        "FoundGoodsViewController",
        "MyConsultViewController",
        "ConsultDetailViewController",
        "MyPublishViewController",
        "ThirdViewController",
        "PersonalInfoViewController",
        "MyIdentificationViewController",
        "ForthViewController",
    };
    const QStringList names = twistNames();
    for (const QString &screen : screens)
        for (const QString &twist : names)
            QTest::addRow("%s, %s", qPrintable(screen), qPrintable(twist)) << screen << twist;
}

void TestHostileReplies::screenTakesTwistedReplies()
{
    QFETCH(QString, screen);
    QFETCH(QString, twist);
    kit::NavigationController *navigation = shownNavigation();
    QVERIFY(navigation);
    const std::shared_ptr<kit::ViewController> opened = make(screen);
    QVERIFY2(opened, qPrintable(screen));
    m_server.setReplyTwist(twists().value(twist));
    navigation->pushViewController(opened, false);
    QVERIFY(settle());
    // Draws every view shown, the cells filled from the twisted answers among them.
    m_app.delegate->window->grab();
    QVERIFY2(m_server.journal().size() <= kMostRequests, qPrintable(QString::number(m_server.journal().size())));
}

std::shared_ptr<kit::ViewController> TestHostileReplies::openFor(const QString &action)
{
    if (action == "login")
        return kit::Storyboard::instantiate(kLoginStoryboard, QStringLiteral("LoginViewController"));
    if (action == "registration")
        return kit::Storyboard::instantiate(kLoginStoryboard, QStringLiteral("ZhuCeViewController"));
    if (action == "bid on goods") {
        if (m_freshGoods.isEmpty())
            return nullptr;
        m_ids.insert("order_no", m_freshGoods.takeFirst());
        return make("HuoyuanDetailViewController");
    }
    if (action == "bid on a pushed offer") {
        m_ids.insert("ts_no", m_server.addDemoPushedOffer());
        return std::make_shared<PublishViewController>();
    }
    if (action == "consult message")
        return make("ConsultDetailViewController");
    if (action == "offer saved" || action == "offer deleted")
        return openers::openEditVehicleOffer(modelWithDictionary<MypublishModel>(m_ownOffer));
    return std::make_shared<PersonalInfoViewController>();
}

void TestHostileReplies::perform(const QString &action, kit::ViewController &screen)
{
    if (action == "login") {
        QVERIFY(harness::typeInto("phoneNumber", harness::kDemoDriver.account));
        QVERIFY(harness::typeInto("mima", "driver2026"));
        QVERIFY(harness::tapName("loginBtn"));
    } else if (action == "registration") {
        QVERIFY(harness::typeInto("phoneNumber", "13812345678"));
        QVERIFY(harness::typeInto("yanzhengma", "731946"));
        QVERIFY(harness::tapName("rigisterBtn"));
    } else if (action == "bid on goods") {
        QVERIFY(harness::tapName("biddingBtn"));
        for (const auto &child : screen.childViewControllers())
            if (auto *overlay = dynamic_cast<PersonalWeightViewController *>(child.get())) {
                overlay->inputTextfield->setText(QStringLiteral("1500"));
                overlay->confirmClick();
            }
    } else if (action == "bid on a pushed offer") {
        static_cast<PublishViewController &>(screen).biddingRequstWithParams(
            {{"ts_no", m_ids.value("ts_no")}, {"price", "1500"}});
    } else if (action == "consult message") {
        auto &thread = static_cast<ConsultDetailViewController &>(screen);
        QVERIFY(harness::typeInto(thread.inputTextfield, "明天能装吗？"));
        QVERIFY(harness::tap(thread.sendBtn.data()));
    } else if (action == "offer saved") {
        QVERIFY(harness::tapName("publishButton"));
    } else if (action == "offer deleted") {
        QVERIFY(harness::tapName("nav_btn_delete"));
    } else {
        static_cast<PersonalInfoViewController &>(screen).requestWithKey("car_tel", "13800000002");
    }
}

void TestHostileReplies::actionTakesTwistedReplies_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("twist");
    const QStringList names = twistNames();
    for (const char *action : {"login", "registration", "bid on goods", "bid on a pushed offer", "consult message",
                               "offer saved", "offer deleted", "profile changed"})
        for (const QString &twist : names)
            QTest::addRow("%s, %s", action, qPrintable(twist)) << QString::fromUtf8(action) << twist;
}

void TestHostileReplies::actionTakesTwistedReplies()
{
    QFETCH(QString, action);
    QFETCH(QString, twist);
    kit::NavigationController *navigation = shownNavigation();
    QVERIFY(navigation);
    const std::shared_ptr<kit::ViewController> screen = openFor(action);
    QVERIFY(screen);
    if (action == "login" || action == "registration") {
        harness::logOut();
        navigation->presentViewController(screen, false);
    } else
        navigation->pushViewController(screen, false);
    QVERIFY(settle());
    m_server.setReplyTwist(twists().value(twist));
    kit::Toast::clearHistory();
    perform(action, *screen);
    QVERIFY(settle());
    // Draws every view shown, the cells filled from the twisted answers among them.
    m_app.delegate->window->grab();
    if (breaksEnvelope(twist)) {
        QStringList told = harness::toasts();
        if (const kit::AlertController *alert = harness::visibleAlert())
            told << alert->message();
        for (const QString &text : std::as_const(told))
            QVERIFY2(!text.contains(QStringLiteral("成功")), qPrintable(text));
        QVERIFY(action != "login" || !LoginState::isLoggedIn());
    }
}

void TestHostileReplies::appStartsWithTwistedReplies_data()
{
    QTest::addColumn<QString>("twist");
    for (const QString &twist : twistNames())
        QTest::addRow("%s", qPrintable(twist)) << twist;
}

void TestHostileReplies::appStartsWithTwistedReplies()
{
    QFETCH(QString, twist);
    m_server.setReplyTwist(twists().value(twist));
    QVERIFY(launch());
    QVERIFY(settle());
    for (int tab = 0; tab < 5; ++tab) {
        m_app.delegate->tabController->tapTab(tab);
        QVERIFY(settle());
        while (harness::visibleAlert())
            harness::closeAlert();
    }
    // Draws every view shown, the cells filled from the twisted answers among them.
    m_app.delegate->window->grab();
}

LUMETRA_TEST_MAIN(TestHostileReplies)
#include "tst_hostilereplies.moc"
