// The vehicle offers drivers publish themselves: a publish stores the sent values with the rest of the record
// filled, a missing value is refused, and only the driver who published an offer changes or removes it.
#include "OwnOfferTesting.h"
#include "StandinClient.h"
#include "harness/TestMain.h"
#include "standin/Database.h"
#include "standin/OwnCarbills.h"
#include "standin/Server.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using ownoffertesting::offerBody;
using standin::Server;

namespace {

// Publish, change and delete actions for a driver's own vehicle offers; unknownUserIsRefused runs
// each of them as a data row.
const QString kPublish = QStringLiteral("app_message/send_car_bill");
const QString kModify = QStringLiteral("app_message/car_message_do");
const QString kDelete = QStringLiteral("app_message/delete_car_bill");

} // namespace

// Each test function gets its own temporary directory and server through init and cleanup, so
// offers published in one function never show up in another. offersOf reads the server's database
// file directly instead of going through HTTP.
class TestStandinOwnOffers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void publishStoresTheOffer();
    void incompleteOfferIsRefused_data();
    void incompleteOfferIsRefused();
    void unknownUserIsRefused_data();
    void unknownUserIsRefused();
    void onlyTheOwnerChangesAnOffer();
    void onlyTheOwnerRemovesAnOffer();
    void anEditGoesBackToReview_data();
    void anEditGoesBackToReview();

private:
    // The stored offers of `userNo`, newest first.
    QList<QVariantMap> offersOf(const QString &userNo) const;
    // Posts offerBody for the test driver with `changes` laid over it. Returns the new carbill_no,
    // or an empty text on any refusal, so callers can test isEmpty.
    QString publish(const QVariantMap &changes = {});

    // Held by unique_ptr so init can build a fresh set and cleanup can tear it down for every test
    // function.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Server> m_server;
    std::unique_ptr<StandinClient> m_client;
    QString m_driverNo;
    QString m_otherNo;
};

void TestStandinOwnOffers::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<Server>(m_dir->path());
    m_server->seedDemo();
    QVERIFY(m_server->start());
    m_client = std::make_unique<StandinClient>(m_server->baseUrl());
    // The name and car_tel given here come back in the stored offer as car_driver and car_tel. The
    // second user, of type "4", is the one who does not own the offers.
    m_driverNo = m_server->createUser(
        {{"user_logid", "13700000007"}, {"user_type", "1"}, {"user_name", "赵师傅"}, {"car_tel", "13700000008"}},
        "driver-pass");
    m_otherNo = m_server->createUser({{"user_logid", "13700000009"}, {"user_type", "4"}}, "other-pass");
    QVERIFY(!m_driverNo.isEmpty() && !m_otherNo.isEmpty());
}

void TestStandinOwnOffers::cleanup()
{
    // Released in reverse order of creation: the client, then the server, then the directory that
    // holds its database file.
    m_client.reset();
    m_server.reset();
    m_dir.reset();
}

QList<QVariantMap> TestStandinOwnOffers::offersOf(const QString &userNo) const
{
    // Opens standin.sqlite in this test's directory and reads up to 50 offers from offset 0. That
    // covers the twelve seeded for the demo driver and the few published here.
    standin::Database db(m_dir->filePath(QStringLiteral("standin.sqlite")));
    QList<QVariantMap> offers;
    for (const QVariant &offer : standin::ownCarbillPage(db, userNo, 50, 0))
        offers << offer.toMap();
    return offers;
}

QString TestStandinOwnOffers::publish(const QVariantMap &changes)
{
    QVariantMap body = offerBody(m_driverNo);
    body.insert(changes);
    const HttpResult reply = m_client->postJson(kPublish, body);
    // A successful reply carries carbill_no in a result map; any other code maps to an empty text.
    return reply.code() == 1 ? reply.result().toMap().value("carbill_no").toString() : QString();
}

void TestStandinOwnOffers::publishStoresTheOffer()
{
    const HttpResult reply = m_client->postJson(kPublish, offerBody(m_driverNo));
    QCOMPARE(reply.code(), 1);
    // An object, never a text: the form shows a text result in an alert even on success.
    QCOMPARE(reply.result().typeId(), QMetaType::QVariantMap);
    const QString carbillNo = reply.result().toMap().value("carbill_no").toString();
    QVERIFY(!carbillNo.isEmpty());

    const QList<QVariantMap> offers = offersOf(m_driverNo);
    QCOMPARE(offers.size(), 1);
    const QVariantMap offer = offers.first();
    // Sorted to match the sorted order of QVariantMap::keys().
    QStringList keys = standin::ownCarbillKeys();
    keys.sort();
    QCOMPARE(offer.keys(), keys);
    QCOMPARE(keys.size(), 36);
    // Every value sent, the remark under `remark`, and the rest from the profile and the service.
    QVariantMap expected = offerBody(m_driverNo);
    // These request fields are not compared; the sender comes back as driver_no and created_user
    // instead.
    for (const char *key : {"user_no", "user_type", "car_instruct"})
        expected.remove(key);
    // The remark is sent as car_remark but stored under remark.
    expected.insert("remark", expected.take("car_remark"));
    expected.insert({{"carbill_no", carbillNo},
                     {"car_driver", "赵师傅"},
                     {"car_tel", "13700000008"},
                     {"driver_no", m_driverNo},
                     {"created_user", m_driverNo},
                     {"status", "0"}});
    // Compared as text, so a value sent as text matches its stored form.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(offer.value(it.key()).toString(), it.value().toString());
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"))
                .match(offer.value("created_at").toString())
                .hasMatch());
    // Nobody else sees it; a second offer gets a number of its own.
    QVERIFY(offersOf(m_otherNo).isEmpty());
    // The second offer gets a new number and is listed first, since offersOf returns the newest
    // offer first.
    const QString second = publish();
    QVERIFY(!second.isEmpty() && second != carbillNo);
    QCOMPARE(offersOf(m_driverNo).first().value("carbill_no").toString(), second);
}

void TestStandinOwnOffers::incompleteOfferIsRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("refusal"); // empty: accepted

    // Named as the form captions them, not by the keys of the request.
    const QList<QPair<const char *, const char *>> words
        = {{"car_type", "车型"},    {"custom_city", "出发地"},    {"receiver_city", "目的地"},
           {"car_weight", "载重"},  {"car_length", "车长"},       {"car_volume", "体积"},
           {"driver_type", "用途"}, {"carbill_time", "发车时间"}, {"car_no", "车牌号"}};
    // Two rows for each required field, one with it absent and one with it empty. Both expect the
    // same refusal, which names the field.
    for (const auto &[key, word] : words) {
        const QString refusal = QStringLiteral("车源信息不完整：缺少") + QString::fromUtf8(word);
        QTest::addRow("%s missing", key) << key << QVariant() << refusal;
        QTest::addRow("%s empty", key) << key << QVariant("") << refusal;
    }
    // A value of spaces only counts as missing.
    QTest::newRow("car_length blank") << "car_length" << QVariant("  ") << "车源信息不完整：缺少车长";
    // The remark is the one optional field shown: leaving it out or empty is accepted.
    QTest::newRow("car_remark missing") << "car_remark" << QVariant() << "";
    QTest::newRow("car_remark empty") << "car_remark" << QVariant("") << "";
}

void TestStandinOwnOffers::incompleteOfferIsRefused()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, refusal);
    const bool accepted = refusal.isEmpty();

    QVariantMap body = offerBody(m_driverNo);
    // An invalid QVariant in the data means the key is removed from the body rather than sent
    // empty.
    if (value.isValid())
        body.insert(key, value);
    else
        body.remove(key);
    const HttpResult reply = m_client->postJson(kPublish, body);
    QCOMPARE(reply.code(), accepted ? 1 : 0);
    // The fresh server starts with no offers for this driver, so an accepted publish leaves
    // exactly one and a refusal leaves none.
    QCOMPARE(offersOf(m_driverNo).size(), accepted ? 1 : 0);
    if (!accepted)
        QCOMPARE(reply.result().toString(), refusal);
}

void TestStandinOwnOffers::unknownUserIsRefused_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("publish") << kPublish;
    QTest::newRow("modify") << kModify;
    QTest::newRow("delete") << kDelete;
}

void TestStandinOwnOffers::unknownUserIsRefused()
{
    QFETCH(QString, action);
    const QString carbillNo = publish();
    // Both a made-up user number and an empty one are refused for every action, even with a real
    // carbill_no in the body.
    for (const QString &userNo : {QStringLiteral("U-nobody"), QString()}) {
        QVariantMap body = offerBody(userNo);
        body.insert("carbill_no", carbillNo);
        const HttpResult reply = m_client->postJson(action, body);
        QCOMPARE(reply.code(), 0);
        QCOMPARE(reply.result().toString(), QStringLiteral("用户不存在，请重新登录"));
    }
    QCOMPARE(offersOf(m_driverNo).size(), 1);
    // The stored offer still has the car_type that offerBody sends.
    QCOMPARE(offersOf(m_driverNo).first().value("car_type").toString(), QStringLiteral("平板车"));
}

void TestStandinOwnOffers::onlyTheOwnerChangesAnOffer()
{
    const QString carbillNo = publish();
    // The second user sends a full body with the owner's carbill_no; the change is refused and the
    // stored car_type is unchanged.
    QVariantMap body = offerBody(m_otherNo);
    body.insert({{"carbill_no", carbillNo}, {"car_type", "冷藏车"}});
    HttpResult reply = m_client->postJson(kModify, body);
    QCOMPARE(reply.code(), 0);
    QVERIFY(!reply.result().toString().isEmpty());
    QCOMPARE(offersOf(m_driverNo).first().value("car_type").toString(), QStringLiteral("平板车"));

    body = offerBody(m_driverNo);
    body.insert({{"carbill_no", carbillNo}, {"car_type", "冷藏车"}, {"car_remark", "改为冷链"}});
    reply = m_client->postJson(kModify, body);
    QCOMPARE(reply.code(), 1);
    QCOMPARE(reply.result().toMap().value("carbill_no").toString(), carbillNo);
    const QVariantMap offer = offersOf(m_driverNo).first();
    QCOMPARE(offer.value("carbill_no").toString(), carbillNo);
    QCOMPARE(offer.value("car_type").toString(), QStringLiteral("冷藏车"));
    QCOMPARE(offer.value("remark").toString(), QStringLiteral("改为冷链"));

    // An offer number nobody has, and a change that leaves out a value, change nothing.
    body.insert("carbill_no", "CB-none");
    QCOMPARE(m_client->postJson(kModify, body).code(), 0);
    body.insert("carbill_no", carbillNo);
    body.remove("driver_type");
    QCOMPARE(m_client->postJson(kModify, body).code(), 0);
    // driver_type keeps the value it had before the refused change.
    QCOMPARE(offersOf(m_driverNo).first().value("driver_type").toString(), QStringLiteral("干线"));
}

void TestStandinOwnOffers::onlyTheOwnerRemovesAnOffer()
{
    const QString kept = publish();
    const QString removed = publish();
    HttpResult reply
        = m_client->postJson(kDelete, {{"user_no", m_otherNo}, {"user_type", "4"}, {"carbill_no", removed}});
    QCOMPARE(reply.code(), 0);
    QCOMPARE(offersOf(m_driverNo).size(), 2);

    // The owner's delete goes through even though user_type says "4", so ownership is decided by
    // user_no.
    reply = m_client->postJson(kDelete, {{"user_no", m_driverNo}, {"user_type", "4"}, {"carbill_no", removed}});
    QCOMPARE(reply.code(), 1);
    QCOMPARE(reply.result().typeId(), QMetaType::QVariantMap);
    QCOMPARE(offersOf(m_driverNo).size(), 1);
    QCOMPARE(offersOf(m_driverNo).first().value("carbill_no").toString(), kept);
    // Gone is gone: a second delete is refused.
    reply = m_client->postJson(kDelete, {{"user_no", m_driverNo}, {"user_type", "4"}, {"carbill_no", removed}});
    QCOMPARE(reply.code(), 0);
}

void TestStandinOwnOffers::anEditGoesBackToReview_data()
{
    QTest::addColumn<QString>("status");
    QTest::newRow("approved") << "1";
    QTest::newRow("rejected") << "-1";
    QTest::newRow("expired") << "2";
}

// Whatever the review made of an offer, a change waits for review again; nothing else of it moves.
void TestStandinOwnOffers::anEditGoesBackToReview()
{
    QFETCH(QString, status);
    // Logs in the demo driver, whose seeded offers include one in each reviewed state.
    const QString demoDriver
        = m_client
              ->postJson(QStringLiteral("app_login/io_user_login"),
                         {{"c_no", "c01"}, {"user_logid", "13800000001"}, {"password", "driver2026"}})
              .result()
              .toMap()
              .value("user_no")
              .toString();
    const QList<QVariantMap> seeded = offersOf(demoDriver);
    // Picks a seeded offer in the state of this row.
    const auto reviewed = std::find_if(seeded.cbegin(), seeded.cend(),
                                       [&](const QVariantMap &offer) { return offer.value("status") == status; });
    QVERIFY(reviewed != seeded.cend());
    QVariantMap body = offerBody(demoDriver);
    body.insert({{"carbill_no", reviewed->value("carbill_no")}, {"car_remark", "换了司机"}});
    QCOMPARE(m_client->postJson(kModify, body).code(), 1);
    const QList<QVariantMap> after = offersOf(demoDriver);
    // The edit changes one offer in place instead of adding a new one.
    QCOMPARE(after.size(), seeded.size());
    const auto edited = std::find_if(after.cbegin(), after.cend(), [&](const QVariantMap &offer) {
        return offer.value("carbill_no") == reviewed->value("carbill_no");
    });
    QVERIFY(edited != after.cend());
    // After the change, the offer is back in status "0", the same status a new publish gets.
    QCOMPARE(edited->value("status").toString(), QStringLiteral("0"));
    QCOMPARE(edited->value("remark").toString(), QStringLiteral("换了司机"));
    // The creation time is kept through the edit.
    QCOMPARE(edited->value("created_at"), reviewed->value("created_at"));
}

LUMETRA_TEST_MAIN(TestStandinOwnOffers)
#include "tst_ownoffers.moc"
