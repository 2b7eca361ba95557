// The stand-in's push channel, reverse geocoding and the executable's command line.
#include "StandinClient.h"
#include "harness/TestMain.h"
#include "standin/Server.h"

#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebSocket>

using standin::Server;

namespace {

// A push device on the WebSocket, answering in JSON objects.
class Device
{
public:
    // The spy is built in the initializer list but after m_socket, because members are initialized
    // in declaration order. From then on it records every text frame, so frames that arrive before
    // next() is called are queued rather than lost.
    explicit Device(const QUrl &url) : m_frames(&m_socket, &QWebSocket::textMessageReceived)
    {
        // The spy on connected is set up before open() so the signal cannot be missed. wait() runs
        // the event loop for up to 5 s, and a timeout only leaves m_connected false. Callers check
        // isConnected() themselves.
        QSignalSpy connected(&m_socket, &QWebSocket::connected);
        m_socket.open(url);
        m_connected = connected.wait(5000);
    }

    bool isConnected() const { return m_connected; }

    void send(const QVariantMap &message)
    {
        // Each message goes out as one compact JSON object in a single text frame.
        m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument::fromVariant(message).toJson(QJsonDocument::Compact)));
    }

    // The next frame; empty when none comes within `timeoutMs`.
    QVariantMap next(int timeoutMs = 5000)
    {
        // m_read indexes the first recorded frame not yet returned, and the wait happens only once
        // all recorded frames are consumed. Example: with two frames queued and m_read at 0, the
        // call returns frame 0 at once and m_read becomes 1. A timeout returns an empty map.
        if (m_read == m_frames.size() && !m_frames.wait(timeoutMs))
            return {};
        // Each spy entry is the signal's argument list, and its first argument is the frame's
        // text. A frame that is not a JSON object also gives an empty map, which looks the same as
        // a timeout.
        return QJsonDocument::fromJson(m_frames.at(m_read++).first().toString().toUtf8()).toVariant().toMap();
    }

    // The answer is taken to be the next unread frame, so a push frame queued before the reply
    // would be returned in its place.
    QVariantMap call(const QVariantMap &message)
    {
        send(message);
        return next();
    }

    // An empty previousId asks for a new id. The result is empty when no answer comes within 5 s
    // or the answer has no registration_id.
    QString registerWith(const QString &previousId = {})
    {
        return call({{"type", "register"}, {"app_key", "k"}, {"channel", "App Store"}, {"registration_id", previousId}})
            .value("registration_id")
            .toString();
    }

    // Lets a test send raw text that bypasses the JSON encoding in send().
    QWebSocket &socket() { return m_socket; }

private:
    QWebSocket m_socket;
    QSignalSpy m_frames;
    // The number of recorded frames already handed out by next().
    qsizetype m_read = 0;
    bool m_connected = false;
};

// Logs in the seeded demo driver and returns its user_no, or an empty string when the answer lacks
// one.
QString driverNo(StandinClient &client)
{
    const QVariantMap login{{"c_no", "c01"}, {"user_logid", "13800000001"}, {"password", "driver2026"}};
    return client.postJson(QStringLiteral("app_login/io_user_login"), login)
        .result()
        .toMap()
        .value("user_no")
        .toString();
}

QString standinExecutable() { return QCoreApplication::applicationDirPath() + QStringLiteral("/lumetra-standin"); }

} // namespace

class TestStandinPush : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void registrationKeepsAKnownId();
    void registrationRefusals();
    void bindBeforeRegisterFails();
    void bindAnswersTagsAndAlias();
    void deliveryByTarget_data();
    void deliveryByTarget();
    void notificationAndMessageShapes();
    void adminEndpoint_data();
    void adminEndpoint();
    void reverseGeocoding_data();
    void reverseGeocoding();
    void badCoordinates_data();
    void badCoordinates();
    void executablePrintsPortAndPushes();

private:
    // QtTest calls init() and cleanup() around each test function and each data row, so every case
    // gets a new server with no registrations or bindings left from another.
    std::unique_ptr<Server> m_server;
};

void TestStandinPush::init()
{
    // A failed start fails init(), and QtTest then does not run that test function.
    m_server = std::make_unique<Server>();
    QVERIFY(m_server->start());
}

// The server is destroyed here, before the next init() creates another.
void TestStandinPush::cleanup() { m_server.reset(); }

void TestStandinPush::registrationKeepsAKnownId()
{
    // id is declared outside the block so it outlives the first device. The block's end destroys
    // that device and closes its socket before the second one registers.
    QString id;
    {
        Device first(m_server->pushUrl());
        QVERIFY(first.isConnected());
        id = first.registerWith();
        QVERIFY(!id.isEmpty());
        // Code 0 means the alias was bound.
        QCOMPARE(first.call({{"type", "bind"}, {"seq", 1}, {"alias", "lumetra"}}).value("code").toInt(), 0);
    }
    Device again(m_server->pushUrl());
    // Registering again with an id the server issued returns that same id.
    QCOMPARE(again.registerWith(id), id);
    // The binding survives the reconnection.
    QCOMPARE(m_server->sendPush({{"alias", "lumetra"}}, {{"notification", QVariantMap{{"alert", "hi"}}}}), 1);
    Device stranger(m_server->pushUrl());
    // An id the server never issued is not adopted. A fresh id is issued instead, distinct from
    // the one already in use.
    const QString fresh = stranger.registerWith(QStringLiteral("made-up-id"));
    QVERIFY(!fresh.isEmpty());
    QVERIFY(fresh != QStringLiteral("made-up-id"));
    QVERIFY(fresh != id);
}

void TestStandinPush::registrationRefusals()
{
    Device device(m_server->pushUrl());
    // An empty app_key is refused with type error and a non-zero code.
    const QVariantMap noKey = device.call({{"type", "register"}, {"app_key", ""}});
    QCOMPARE(noKey.value("type").toString(), QStringLiteral("error"));
    QVERIFY(noKey.value("code").toInt() != 0);
    // An unknown type gets the same error frame.
    const QVariantMap garbage = device.call({{"type", "dance"}});
    QCOMPARE(garbage.value("type").toString(), QStringLiteral("error"));
    // This raw text is not JSON, so it bypasses send().
    device.socket().sendTextMessage(QStringLiteral("not json"));
    QCOMPARE(device.next().value("type").toString(), QStringLiteral("error"));
}

void TestStandinPush::bindBeforeRegisterFails()
{
    Device device(m_server->pushUrl());
    // Binding before registering still gets a bind_result that echoes seq and alias, with code
    // 6002.
    const QVariantMap answer = device.call({{"type", "bind"}, {"seq", 7}, {"tags", QVariantList{"a"}}, {"alias", "x"}});
    QCOMPARE(answer.value("type").toString(), QStringLiteral("bind_result"));
    QCOMPARE(answer.value("seq").toInt(), 7);
    QCOMPARE(answer.value("code").toInt(), 6002);
    QCOMPARE(answer.value("alias").toString(), QStringLiteral("x"));
}

void TestStandinPush::bindAnswersTagsAndAlias()
{
    Device device(m_server->pushUrl());
    device.registerWith();
    // The answer echoes the tags and alias now bound, along with the request's seq.
    const QVariantMap answer = device.call(
        {{"type", "bind"}, {"seq", 3}, {"tags", QVariantList{"lumetra", "orvalen_tavrin_car"}}, {"alias", "lumetra"}});
    QCOMPARE(answer.value("code").toInt(), 0);
    QCOMPARE(answer.value("seq").toInt(), 3);
    QCOMPARE(answer.value("tags").toStringList(), (QStringList{"lumetra", "orvalen_tavrin_car"}));
    QCOMPARE(answer.value("alias").toString(), QStringLiteral("lumetra"));
    // Absent keys leave the binding as it was.
    const QVariantMap aliasOnly = device.call({{"type", "bind"}, {"seq", 4}, {"alias", "other"}});
    QCOMPARE(aliasOnly.value("tags").toStringList(), (QStringList{"lumetra", "orvalen_tavrin_car"}));
    // Tags given as a string instead of a list are refused with 6003.
    QCOMPARE(device.call({{"type", "bind"}, {"seq", 5}, {"tags", "not-a-list"}}).value("code").toInt(), 6003);
}

void TestStandinPush::deliveryByTarget_data()
{
    QTest::addColumn<QVariantMap>("target");
    QTest::addColumn<QList<bool>>("reached"); // device A (tags a, t; alias lumetra), B (tag t), C (unbound)
    QTest::newRow("alias") << QVariantMap{{"alias", "lumetra"}} << QList<bool>{true, false, false};
    QTest::newRow("tag shared") << QVariantMap{{"tag", "t"}} << QList<bool>{true, true, false};
    QTest::newRow("tag of one") << QVariantMap{{"tag", "a"}} << QList<bool>{true, false, false};
    QTest::newRow("registration id") << QVariantMap{{"registration_id", "C"}} << QList<bool>{false, false, true};
    QTest::newRow("unknown alias") << QVariantMap{{"alias", "nobody"}} << QList<bool>{false, false, false};
    // Device C has no alias, so an empty alias must not select it.
    QTest::newRow("empty alias matches no unbound device")
        << QVariantMap{{"alias", ""}} << QList<bool>{false, false, false};
}

void TestStandinPush::deliveryByTarget()
{
    QFETCH(QVariantMap, target);
    QFETCH(QList<bool>, reached);
    // Three connections to one server. Only C's id is kept, for the registration_id row.
    Device a(m_server->pushUrl()), b(m_server->pushUrl()), c(m_server->pushUrl());
    a.registerWith();
    b.registerWith();
    const QString idC = c.registerWith();
    a.call({{"type", "bind"}, {"seq", 1}, {"tags", QVariantList{"a", "t"}}, {"alias", "lumetra"}});
    b.call({{"type", "bind"}, {"seq", 1}, {"tags", QVariantList{"t"}}});
    // The server issues ids at registration, so this row's target is overwritten with the id C
    // actually got.
    if (target.contains("registration_id"))
        target["registration_id"] = idC;
    // The expected delivery count is the number of trues. Example: "tag shared" gives 2.
    const int expected = int(reached.count(true));
    QCOMPARE(m_server->sendPush(target, {{"notification", QVariantMap{{"alert", "x"}}}}), expected);
    Device *devices[] = {&a, &b, &c};
    // A device that should be reached waits up to 5 s. The others wait only 50 ms, since absence
    // can only be shown by a timeout. A non-empty frame counts as delivered.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(!devices[i]->next(reached.at(i) ? 5000 : 50).isEmpty(), reached.at(i));
}

void TestStandinPush::notificationAndMessageShapes()
{
    Device device(m_server->pushUrl());
    device.registerWith();
    device.call({{"type", "bind"}, {"seq", 1}, {"alias", "lumetra"}});
    // For a notification, the extras land at the top level of payload beside aps, and alert and
    // badge go into aps. The checks below also expect sound to read default, though none was sent.
    m_server->sendPush(
        {{"alias", "lumetra"}},
        {{"notification", QVariantMap{{"alert", "新货源"}, {"badge", 2}, {"extras", QVariantMap{{"bill_no", "W1"}}}}}});
    const QVariantMap notification = device.next();
    QCOMPARE(notification.value("type").toString(), QStringLiteral("notification"));
    const QVariantMap payload = notification.value("payload").toMap();
    QCOMPARE(payload.value("bill_no").toString(), QStringLiteral("W1"));
    const QVariantMap aps = payload.value("aps").toMap();
    QCOMPARE(aps.value("alert").toString(), QStringLiteral("新货源"));
    QCOMPARE(aps.value("badge").toInt(), 2);
    QCOMPARE(aps.value("sound").toString(), QStringLiteral("default"));

    // A message is not wrapped in aps: title, content and extras sit at the top of the frame with
    // type message.
    m_server->sendPush(
        {{"alias", "lumetra"}},
        {{"message", QVariantMap{{"title", "标题"}, {"content", "内容"}, {"extras", QVariantMap{{"k", 1}}}}}});
    const QVariantMap message = device.next();
    QCOMPARE(message.value("type").toString(), QStringLiteral("message"));
    QCOMPARE(message.value("title").toString(), QStringLiteral("标题"));
    QCOMPARE(message.value("content").toString(), QStringLiteral("内容"));
    QCOMPARE(message.value("extras").toMap().value("k").toInt(), 1);
}

void TestStandinPush::adminEndpoint_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("delivered");
    // delivered is -1 where no count is checked, because the request is refused with 400.
    QTest::newRow("notification") << QByteArray(
        R"({"target":{"alias":"lumetra"},"notification":{"alert":"a","badge":1}})")
                                  << 200 << 1;
    QTest::newRow("message to a tag nobody has")
        << QByteArray(R"({"target":{"tag":"none"},"message":{"title":"t"}})") << 200 << 0;
    // A body without a target is refused.
    QTest::newRow("no target") << QByteArray(R"({"notification":{"alert":"a"}})") << 400 << -1;
    // A target with neither a notification nor a message is refused.
    QTest::newRow("nothing to send") << QByteArray(R"({"target":{"alias":"lumetra"}})") << 400 << -1;
    QTest::newRow("not JSON") << QByteArray("alias=lumetra") << 400 << -1;
}

void TestStandinPush::adminEndpoint()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(int, delivered);
    Device device(m_server->pushUrl());
    device.registerWith();
    device.call({{"type", "bind"}, {"seq", 1}, {"alias", "lumetra"}});
    StandinClient client(m_server->baseUrl());
    // The HTTP endpoint pushes through the same server as sendPush, here to the device bound just
    // above.
    const HttpResult reply = client.postRaw(QStringLiteral("/push/send"), "application/json", body);
    QCOMPARE(reply.status, status);
    if (delivered >= 0)
        QCOMPARE(reply.result().toMap().value("delivered").toInt(), delivered);
    // Pushes made through the HTTP endpoint add nothing to the server's journal.
    QVERIFY(m_server->journal().isEmpty());
}

void TestStandinPush::reverseGeocoding_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("Hangzhou") << "lat=30.27&lng=120.15" << QStringList{"浙江省", "杭州市", "西湖区"};
    // For this municipality the province and the city carry the same name.
    QTest::newRow("Beijing") << "lat=39.91&lng=116.40" << QStringList{"北京市", "北京市", "东城区"};
    QTest::newRow("near Suzhou, not Shanghai") << "lat=31.32&lng=120.60" << QStringList{"江苏省", "苏州市", "姑苏区"};
    QTest::newRow("Nanning") << "lat=22.8&lng=108.3" << QStringList{"广西壮族自治区", "南宁市", "青秀区"};
    QTest::newRow("Urumqi") << "lat=43.8&lng=87.6" << QStringList{"新疆维吾尔自治区", "乌鲁木齐市", "天山区"};
}

void TestStandinPush::reverseGeocoding()
{
    QFETCH(QString, query);
    QFETCH(QStringList, names);
    // The query is appended to the path as written, without further encoding.
    const HttpResult reply = StandinClient(m_server->baseUrl()).get(QStringLiteral("/geocode/reverse?") + query);
    QCOMPARE(reply.status, 200);
    // status 0 in the body marks success on top of HTTP 200. Refused coordinates get 1.
    QCOMPARE(reply.json().value("status").toInt(), 0);
    const QVariantMap result = reply.json().value("result").toMap();
    QCOMPARE((QStringList{result.value("province").toString(), result.value("city").toString(),
                          result.value("district").toString()}),
             names);
    // The formatted address starts with the province and contains the district.
    const QString address = result.value("formatted_address").toString();
    QVERIFY(address.startsWith(names.first()));
    QVERIFY(address.contains(names.last()));
}

void TestStandinPush::badCoordinates_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("none") << "";
    QTest::newRow("no longitude") << "lat=30.2";
    QTest::newRow("text") << "lat=north&lng=120";
    QTest::newRow("latitude out of range") << "lat=91&lng=120";
    QTest::newRow("not finite") << "lat=nan&lng=120";
    // Quote and SQL text in the latitude is refused like any other non-number.
    QTest::newRow("SQL") << "lat=30'%20OR%201=1&lng=120";
}

void TestStandinPush::badCoordinates()
{
    QFETCH(QString, query);
    const HttpResult reply = StandinClient(m_server->baseUrl()).get(QStringLiteral("/geocode/reverse?") + query);
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.json().value("status").toInt(), 1);
    QVERIFY(!reply.json().value("message").toString().isEmpty());
}

// The demo path: the executable prints its port first, journals to the file it is given,
// then a second invocation pushes through it.
void TestStandinPush::executablePrintsPortAndPushes()
{
    // Locals are destroyed in reverse order, so the folder outlives the standin process that
    // writes into it.
    QTemporaryDir data;
    const QString journal = data.filePath(QStringLiteral("journal.jsonl"));
    QProcess standin;
    // Port 0 lets the system pick a free port, which the process prints as its first line on
    // standard output. --seed creates the demo accounts used below.
    standin.start(standinExecutable(), {"--port", "0", "--data", data.path(), "--seed", "--journal", journal});
    QVERIFY(standin.waitForStarted(5000));
    // Polls with the event loop for up to 10 s until a whole line is readable.
    QTRY_VERIFY_WITH_TIMEOUT(standin.canReadLine(), 10000);
    bool ok = false;
    // A line that is not a number leaves ok false, and port 0 would mean no port was bound.
    const quint16 port = standin.readLine().trimmed().toUShort(&ok);
    QVERIFY(ok && port != 0);

    StandinClient client(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
    const QVariantMap login{{"c_no", "c01"}, {"user_logid", "13800000001"}, {"password", "driver2026"}};
    // The demo driver's credentials log in with code 1.
    QCOMPARE(client.postJson(QStringLiteral("app_login/io_user_login"), login).code(), 1);
    QFile journalFile(journal);
    QVERIFY(journalFile.open(QIODevice::ReadOnly));
    // The journal already holds the login when the reply has been received.
    QVERIFY(journalFile.readAll().contains("app_login/io_user_login"));

    // The push channel is served at /push on the same port as HTTP.
    Device device(QUrl(QStringLiteral("ws://127.0.0.1:%1/push").arg(port)));
    device.registerWith();
    device.call({{"type", "bind"}, {"seq", 1}, {"alias", "lumetra"}});
    QProcess push;
    // The push mode sends through the running instance on the given port. The last argument
    // becomes the alert, and the --extras object is merged into the payload beside aps.
    push.start(standinExecutable(), {"push", "--port", QString::number(port), "--alias", "lumetra", "--badge", "2",
                                     "--extras", R"({"kind":"cargo"})", "新货源"});
    // Exit code 0 is taken as the push having been accepted.
    QTRY_COMPARE_WITH_TIMEOUT(push.state(), QProcess::NotRunning, 10000);
    QCOMPARE(push.exitCode(), 0);
    const QVariantMap payload = device.next().value("payload").toMap();
    QCOMPARE(payload.value("aps").toMap().value("alert").toString(), QStringLiteral("新货源"));
    QCOMPARE(payload.value("aps").toMap().value("badge").toInt(), 2);
    QCOMPARE(payload.value("kind").toString(), QStringLiteral("cargo"));

    // --offer first adds a new offer, not bid on yet, for the demo driver.
    const auto newestNotBid = [&] {
        const QVariantMap fields{
            {"user_no", driverNo(client)}, {"user_type", "1"}, {"page", "1"}, {"status", "未竞价"}};
        return client.postJson(QStringLiteral("app_message/get_grab_bill_list_send"), fields)
            .result()
            .toMap()
            .value("list")
            .toList()
            .value(0)
            .toMap()
            .value("ts_no")
            .toString();
    };
    const QString before = newestNotBid();
    // The same QProcess is reused, since its previous run has finished.
    push.start(standinExecutable(),
               {"push", "--port", QString::number(port), "--alias", "lumetra", "--offer", "新货源"});
    QTRY_COMPARE_WITH_TIMEOUT(push.state(), QProcess::NotRunning, 10000);
    QCOMPARE(push.exitCode(), 0);
    QCOMPARE(device.next().value("payload").toMap().value("aps").toMap().value("alert").toString(),
             QStringLiteral("新货源"));
    // A different first entry shows that --offer created a new offer before pushing.
    QVERIFY(newestNotBid() != before);
    QVERIFY(!newestNotBid().isEmpty());

    // terminate() asks the process to quit, and the wait gives it up to 5 s.
    standin.terminate();
    QVERIFY(standin.waitForFinished(5000));
    // The data folder keeps the accounts for the next run.
    QVERIFY(QFile::exists(data.filePath(QStringLiteral("standin.sqlite"))));
}

LUMETRA_TEST_MAIN(TestStandinPush)
#include "tst_push.moc"
