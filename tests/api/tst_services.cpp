// The service files: each action sends exactly its keys and values, once, and hands back the
// decoded envelope or the transport failure.
#include "api/AppLoginService.h"
#include "api/AppUserService.h"
#include "harness/Harness.h"
#include "harness/TestMain.h"
#include "standin/Server.h"

#include <functional>

namespace {

// One action called with fixed arguments; returns the body it sent.
using ActionCall = std::function<QVariantMap(api::Answered, api::Failed)>;

// What the blocks of one call reported.
struct Outcome
{
    int answers = 0;
    int failures = 0;
    int code = -1;
    QVariantMap result;

    api::Answered answered()
    {
        return [this](const ReplyEnvelope &reply) { ++answers, code = reply.code(), result = reply.resultMap(); };
    }
    api::Failed failed()
    {
        return [this](const RequestError &) { ++failures; };
    }
    bool done() const { return answers + failures > 0; }
};

using namespace api;

} // namespace

Q_DECLARE_METATYPE(ActionCall)

class TestServices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void sentBodies_data();
    void sentBodies();
    void transportFailureReachesFailed();

private:
    standin::Server m_server;
};

void TestServices::initTestCase()
{
    QVERIFY(m_server.start());
    qputenv("LUMETRA_API_BASE", m_server.baseUrl().toString().toUtf8());
}

void TestServices::init()
{
    m_server.clearJournal();
    m_server.clearScriptedReplies();
}

void TestServices::sentBodies_data()
{
    QTest::addColumn<ActionCall>("call");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariantMap>("body");

    QTest::newRow("io_user_login")
        << ActionCall([](Answered a, Failed f) { return app_login::io_user_login("13800138000", "pa55word", a, f); })
        << "app_login/io_user_login"
        << QVariantMap{{"c_no", "c01"}, {"user_logid", "13800138000"}, {"password", "pa55word"}};
    QTest::newRow("io_get_code") << ActionCall([](Answered a, Failed f) { return app_login::io_get_code("13800138000", a, f); })
                                 << "app_login/io_get_code" << QVariantMap{{"mobile", "13800138000"}};
    QTest::newRow("io_user_register with code id")
        << ActionCall([](Answered a, Failed f) {
               return app_login::io_user_register("13800138000", "731946", QStringLiteral("C42"), a, f);
           })
        << "app_login/io_user_register"
        << QVariantMap{{"user_type", "4"}, {"mobile", "13800138000"}, {"code", "731946"}, {"id", "C42"}};
    QTest::newRow("io_user_register without code id")
        << ActionCall([](Answered a, Failed f) {
               return app_login::io_user_register("13800138000", "731946", std::nullopt, a, f);
           })
        << "app_login/io_user_register"
        << QVariantMap{{"user_type", "4"}, {"mobile", "13800138000"}, {"code", "731946"}};
    QTest::newRow("get_code2") << ActionCall([](Answered a, Failed f) { return app_login::get_code2("13800138000", a, f); })
                               << "app_login/get_code2" << QVariantMap{{"mobile", "13800138000"}};
    QTest::newRow("forget_password")
        << ActionCall([](Answered a, Failed f) {
               return app_login::forget_password("13800138000", "731946", "R9", "new-pass", a, f);
           })
        << "app_login/forget_password"
        << QVariantMap{{"mobile", "13800138000"}, {"code", "731946"}, {"id", "R9"}, {"password", "new-pass"},
                       {"new_password", "new-pass"}};
    QTest::newRow("io_user_info") << ActionCall([](Answered a, Failed f) { return app_user::io_user_info("U1001", "1", a, f); })
                                  << "app_user/io_user_info" << QVariantMap{{"user_no", "U1001"}, {"user_type", "1"}};
    QTest::newRow("io_car_push_key")
        << ActionCall([](Answered a, Failed f) { return app_user::io_car_push_key("U1001", "2", "1a0018970a8f6d3", a, f); })
        << "app_user/io_car_push_key"
        << QVariantMap{{"user_no", "U1001"}, {"user_type", "2"}, {"push_key", "1a0018970a8f6d3"}};
    QTest::newRow("io_send_position")
        << ActionCall([](Answered a, Failed f) {
               return app_user::io_send_position("U1001", "121.47", "31.23", "上海市黄浦区人民大道", a, f);
           })
        << "app_user/io_send_position"
        << QVariantMap{{"user_no", "U1001"}, {"user_type", "1"}, {"logintude", "121.47"}, {"latitude", "31.23"},
                       {"car_city", "上海市黄浦区人民大道"}};
    QTest::newRow("io_change_user_pass")
        << ActionCall([](Answered a, Failed f) {
               return app_user::io_change_user_pass("U1001", "4", "old-pass", "new-pass", a, f);
           })
        << "app_user/io_change_user_pass"
        << QVariantMap{{"user_no", "U1001"}, {"user_type", "4"}, {"password", "old-pass"}, {"new_password", "new-pass"}};
}

void TestServices::sentBodies()
{
    QFETCH(ActionCall, call);
    QFETCH(QString, action);
    QFETCH(QVariantMap, body);
    m_server.scriptReply(action, standin::ScriptedReply::envelope(
                                     QVariantMap{{"code", 1}, {"result", QVariantMap{{"id", "X1"}}}}));
    Outcome outcome;
    QCOMPARE(call(outcome.answered(), outcome.failed()), body);
    QVERIFY(harness::waitFor([&] { return outcome.done(); }));
    QCOMPARE(m_server.journal().size(), 1);
    QCOMPARE(m_server.journal().first().action, action);
    QCOMPARE(m_server.journal().first().fields, body);
    QCOMPARE(outcome.answers, 1);
    QCOMPARE(outcome.failures, 0);
    QCOMPARE(outcome.code, 1);
    QCOMPARE(outcome.result, (QVariantMap{{"id", "X1"}}));
}

void TestServices::transportFailureReachesFailed()
{
    m_server.scriptReply(QStringLiteral("app_user/io_user_info"), standin::ScriptedReply::status(502));
    Outcome outcome;
    app_user::io_user_info(QStringLiteral("U1001"), QStringLiteral("1"), outcome.answered(), outcome.failed());
    QVERIFY(harness::waitFor([&] { return outcome.done(); }));
    QCOMPARE(outcome.failures, 1);
    QCOMPARE(outcome.answers, 0);
}

LUMETRA_TEST_MAIN(TestServices)
#include "tst_services.moc"
