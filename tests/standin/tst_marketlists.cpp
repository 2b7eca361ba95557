// The market lists over offers made for the purpose: exactly the rows each filter, region, radius and order lets
// through, in order (ties to the newer offer, a missing number read as 0, an offer without position at 0°, 0°),
// the same whether paged by number or after a cursor; a circle across the 180th meridian or round a pole; the
// nearest first deep into a seeded market, row for row as the distances and the tie rule order it; and
// seedOffers() filling both markets with as many offers as asked.
#include "StandinClient.h"
#include "harness/TestMain.h"
#include "standin/DemoMaker.h"
#include "standin/MarketQuery.h"
#include "standin/Server.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

const QString kGoodsList = QStringLiteral("app_waybill/io_waybill_list");
const QString kVehicleList = QStringLiteral("app_carbill/io_carbill_list");
// Taken once when the test starts; each created_ts is an offset back from it, so the offers keep
// their relative ages however long the test runs.
const qint64 kNow = QDateTime::currentSecsSinceEpoch();
// Kilometres per degree of latitude on the stand-in's sphere.
const double kKmPerDegree = 6371.0 * M_PI / 180.0;

// Around 30° N, 120° E: `km` north of it, or no position at all when `km` is negative.
struct Goods
{
    QString key;
    double km;
    // Stored as created_ts kNow minus this many hours; the smaller value is the newer offer.
    int hoursAgo;
    // A null QVariant stores no rating, which the lists read as 0.
    QVariant score;
    QVariant concern;
    // Stored as custom_city, which the region filters match.
    const char *region;
    // A null QVariant stores no weight.
    QVariant weight;
};

struct Vehicle
{
    const char *key;
    double latitude;
    double longitude;
    // Stored as raw text: an object, a non-JSON word and a nested array sit beside plain arrays,
    // and none of those three is matched by any qualification filter here.
    const char *cert;
    const char *region;
};

// A and B share every sort value, so B, stored after A, comes before it in every order; C's city
// and county have no comma between them, so C matches the province but not the city filter.
QList<Goods> goods()
{
    QList<Goods> rows = {
        {"A", 1, 1, 4.5, 7, "浙江省,杭州市,西湖区", 5},
        {"B", 1, 1, 4.5, 7, "浙江省,杭州市", 0},
        {"C", 2.9, 2, 0, 9, "浙江省,杭州市西湖区", 1},
        {"D", 3.1, 3, QVariant(), QVariant(), "浙江省,杭州市,余杭区", QVariant()},
        {"E", 50, 4, 5, 0, "浙江省", 20},
        {"F", 2000, 5, 3, 1, "北京市,北京市,朝阳区", 10},
        {"G", -1, 6, 2, 2, "浙江省,杭州市,滨江区", 15},
    };
    // Twelve offers 10 km away, 31 to 42 hours old, score 1, 5 followers: newest first gives H1 to
    // H12, but where they tie on distance, score or followers H12, stored last, comes first, so
    // ties follow storage order, not age.
    for (int i = 1; i <= 12; ++i)
        rows.append({QStringLiteral("H%1").arg(i), 10, 30 + i, 1, 5, "上海市,上海市,浦东新区", 3});
    return rows;
}

const QList<Vehicle> kVehicles = {
    {"V1", 30, 179.995, R"(["1","3"])", "浙江省,杭州市,西湖区"},
    {"V2", 30, 120, R"(["3"])", "浙江省,杭州市"},
    {"V3", 30, 120, R"(["13","31"])", "浙江省,宁波市,鄞州区"},
    {"V4", 30, 120, R"({"a":"1","b":"3"})", "上海市"},
    {"V5", 30, 120, "oops", "上海市"},
    {"V6", 30, 120, R"(["1",["3"]])", "上海市"},
    {"V7", 89.995, 0, R"(["3","1","2"])", "上海市"},
};

// Counts up or down to the last number: keys("H", 12, 1) gives H12 to H1.
QStringList keys(const char *prefix, int first, int last)
{
    QStringList list;
    for (int i = first; first <= last ? i <= last : i >= last; i += first <= last ? 1 : -1)
        list << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i);
    return list;
}

// Adds a position with six decimals under latitude and logintude, the keys the list actions read.
QVariantMap at(double latitude, double longitude, QVariantMap fields = {})
{
    fields.insert(QStringLiteral("latitude"), QString::number(latitude, 'f', 6));
    fields.insert(QStringLiteral("logintude"), QString::number(longitude, 'f', 6));
    return fields;
}

// The row key and cursor field of each list: order_no for goods, carbill_no for vehicles.
QString keyOf(const QString &list)
{
    return list == kGoodsList ? QStringLiteral("order_no") : QStringLiteral("carbill_no");
}

// The text each list answers once nothing is left; walk treats it as the end rather than a
// refusal.
QString endOf(const QString &list)
{
    return list == kGoodsList ? QStringLiteral("暂无更多货源") : QStringLiteral("暂无更多车源");
}

} // namespace

class TestMarketLists : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pages_data();
    void pages();
    void cursorOutsideTheList_data();
    void cursorOutsideTheList();
    void nearestFirstDeep_data();
    void nearestFirstDeep();
    void seedOffers();
    void cleanupTestCase();

private:
    HttpResult post(const QString &action, const QVariantMap &fields)
    {
        return StandinClient(m_server.baseUrl()).postJson(action, fields);
    }
    // Writes a row straight into the server's SQLite file through m_db; a null QVariant binds SQL
    // NULL.
    bool insert(const QString &table, const QVariantMap &row);
    // Every page of `list` by page number, or after the cursor of the page before; the keys in order.
    QStringList walk(const QString &list, const QVariantMap &fields, bool byCursor)
    {
        return walk(m_server.baseUrl(), list, fields, byCursor, 10);
    }
    // The same of the stand-in at `service`, up to `pages` pages.
    QStringList walk(const QUrl &service, const QString &list, QVariantMap fields, bool byCursor, int pages);

    // Declared before m_server, so the directory exists when the server is built on its path.
    QTemporaryDir m_data;
    standin::Server m_server{m_data.path()};
    // A second connection, named marketlists, to the server's standin.sqlite, used only to plant
    // offers.
    QSqlDatabase m_db;
};

bool TestMarketLists::insert(const QString &table, const QVariantMap &row)
{
    QSqlQuery query(m_db);
    // The placeholders and the bound values both follow the map's sorted key order, so each value
    // meets its column.
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, row.keys().join(", "), QStringList(row.size(), QStringLiteral("?")).join(", ")));
    for (const QVariant &value : row)
        query.addBindValue(value);
    if (!query.exec())
        qWarning() << query.lastError().text();
    // Returns false on a failed insert after printing the error, so initTestCase can fail on it.
    return query.lastError().type() == QSqlError::NoError;
}

// Plants offers at longitude 120 and latitude 30 plus km over kKmPerDegree: C at 2.9 km lies at
// about 30.0261°; a negative km stores no position at all.
void TestMarketLists::initTestCase()
{
    QVERIFY(m_data.isValid());
    QVERIFY(m_server.start());
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("marketlists"));
    m_db.setDatabaseName(m_data.filePath(QStringLiteral("standin.sqlite")));
    QVERIFY(m_db.open());
    for (const Goods &offer : goods()) {
        const bool placed = offer.km >= 0;
        QVERIFY(
            insert(QStringLiteral("goods"), {{"order_no", offer.key},
                                             {"created_ts", kNow - offer.hoursAgo * 3600},
                                             {"comment_score", offer.score},
                                             {"concern_count", offer.concern},
                                             {"latitude", placed ? QVariant(30 + offer.km / kKmPerDegree) : QVariant()},
                                             {"longitude", placed ? QVariant(120.0) : QVariant()},
                                             {"custom_city", offer.region},
                                             {"receiver_city", "江苏省,南京市,玄武区"},
                                             {"goods_weight", offer.weight}}));
    }
    // The i-th vehicle is i + 1 hours old, so V1 is the newest and V7 the oldest.
    for (qsizetype i = 0; i < kVehicles.size(); ++i) {
        const Vehicle &vehicle = kVehicles.at(i);
        QVERIFY(insert(QStringLiteral("carbill"), {{"carbill_no", vehicle.key},
                                                   {"created_ts", kNow - (i + 1) * 3600},
                                                   {"latitude", vehicle.latitude},
                                                   {"longitude", vehicle.longitude},
                                                   {"cert", vehicle.cert},
                                                   {"custom_city", vehicle.region}}));
    }
}

// Always sends the page number; by cursor it also sends action next and the last key of the page
// before.
QStringList TestMarketLists::walk(const QUrl &service, const QString &list, QVariantMap fields, bool byCursor,
                                  int pages)
{
    QStringList found;
    for (int page = 1; page <= pages; ++page) {
        fields.insert(QStringLiteral("page"), QString::number(page));
        const HttpResult reply = StandinClient(service).postJson(list, fields);
        // A refusal other than the end text is recorded as a row, so the comparison shows it
        // instead of a short list.
        if (reply.code() != 1) {
            if (reply.result().toString() != endOf(list))
                found << QStringLiteral("refused: ") + reply.result().toString();
            return found;
        }
        const QVariantList rows = reply.result().toList();
        for (const QVariant &row : rows)
            found << row.toMap().value(keyOf(list)).toString();
        if (byCursor && !rows.isEmpty()) {
            fields.insert(QStringLiteral("action"), QStringLiteral("next"));
            fields.insert(keyOf(list), rows.last().toMap().value(keyOf(list)));
        }
    }
    // Still finding rows after the last allowed page adds this marker, so a list that does not end
    // fails the comparison.
    return found << QStringLiteral("more than ten pages");
}

void TestMarketLists::pages_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QStringList>("expected");

    const QVariantMap near = at(30, 120);
    QTest::newRow("goods, the newest first")
        << kGoodsList << QVariantMap{} << QStringList{"B", "A", "C", "D", "E", "F", "G"} + keys("H", 1, 12);
    // C at 2.9 km, D at 3.1, the H offers at 10, E at 50 and F at 2000; G, without a position,
    // counts as at 0°, 0° and comes last.
    QTest::newRow("goods, the nearest first; no position is at 0°, 0°")
        << kGoodsList << near << QStringList{"B", "A", "C", "D"} + keys("H", 12, 1) + QStringList{"E", "F", "G"};
    // D at 3.1 km falls outside, C at 2.9 km stays in.
    QTest::newRow("goods within 3 km") << kGoodsList << at(30, 120, {{"distance", "3"}}) << QStringList{"B", "A", "C"};
    // E rated 5 leads; C rated 0 and D without a rating both count as 0, and D, stored later,
    // comes first.
    QTest::newRow("goods, the best rated first; no rating is 0")
        << kGoodsList << QVariantMap{{"sort_field", "comment_score"}}
        << QStringList{"E", "B", "A", "F", "G"} + keys("H", 12, 1) + QStringList{"D", "C"};
    // With a sort field given, the position only adds nothing to the order: followers decide, C
    // with 9 first.
    QTest::newRow("goods, the most followed first, the position aside")
        << kGoodsList << at(30, 120, {{"sort_field", "concern_count"}})
        << QStringList{"C", "B", "A"} + keys("H", 12, 1) + QStringList{"G", "F", "E", "D"};
    QTest::newRow("goods from a city: the city and its counties")
        << kGoodsList << QVariantMap{{"custom_city", "浙江省,杭州市"}} << QStringList{"B", "A", "D", "G"};
    QTest::newRow("goods from a province")
        << kGoodsList << QVariantMap{{"custom_city", "浙江省"}} << QStringList{"B", "A", "C", "D", "E", "G"};
    QTest::newRow("goods from a name that only begins a province")
        << kGoodsList << QVariantMap{{"custom_city", "浙江"}} << QStringList{};
    // C at exactly 1 t is left out and E at exactly 20 t kept.
    QTest::newRow("goods of 1 to 20 t: the lower bound out, the upper in")
        << kGoodsList << QVariantMap{{"goods_weight", "1-20"}} << QStringList{"A", "E", "F", "G"} + keys("H", 1, 12);
    QTest::newRow("goods of up to 1 t: no weight is 0")
        << kGoodsList << QVariantMap{{"goods_weight", "0-1"}} << QStringList{"B", "C", "D"};
    // E at 50 km from Zhejiang joins; F is too far, G counts as at 0°, 0°, and the H offers lie in
    // Shanghai.
    QTest::newRow("goods within 60 km from a province, the best rated first")
        << kGoodsList << at(30, 120, {{"distance", "60"}, {"custom_city", "浙江省"}, {"sort_field", "comment_score"}})
        << QStringList{"E", "B", "A", "D", "C"};
    // The H offers pass the weight and the region, so the time filter alone keeps them out.
    QTest::newRow("goods with every filter matching none")
        << kGoodsList << QVariantMap{{"goods_weight", "1-20"}, {"custom_city", "上海市"}, {"time", "1"}}
        << QStringList{};

    QTest::newRow("vehicles with both qualifications")
        << kVehicleList << QVariantMap{{"cert", QVariantList{"1", "3"}}} << QStringList{"V1", "V7"};
    QTest::newRow("vehicles with a qualification given as text")
        << kVehicleList << QVariantMap{{"cert", "3"}} << QStringList{"V1", "V2", "V7"};
    // V3 holds "13" and "31", and V1 holds "1" and "3", so only whole codes match.
    QTest::newRow("vehicles with a qualification whose digits begin others")
        << kVehicleList << QVariantMap{{"cert", QVariantList{"13"}}} << QStringList{"V3"};
    // V1 at 179.995° and the centre at -179.995° are 0.01° of longitude apart, about 111.19 × cos
    // 30° × 0.01 ≈ 0.96 km.
    QTest::newRow("vehicles within 2 km across the 180th meridian")
        << kVehicleList << at(30, -179.995, {{"distance", "2"}}) << QStringList{"V1"};
    // V7 at longitude 0 and the centre at 180, both at 89.995°, lie across the pole 0.01° of
    // latitude apart, about 1.11 km.
    QTest::newRow("vehicles within 2 km across the pole")
        << kVehicleList << at(89.995, 180, {{"distance", "2"}}) << QStringList{"V7"};
    // V2 to V6 share one position, so they come in reverse storage order, V6 first.
    QTest::newRow("vehicles, the nearest first across the 180th meridian")
        << kVehicleList << at(30, -179.995) << QStringList{"V1", "V6", "V5", "V4", "V3", "V2", "V7"};
    // A space between province and city divides the region like a comma.
    QTest::newRow("vehicles from a region with spaces")
        << kVehicleList << QVariantMap{{"custom_city", "浙江省 杭州市"}} << QStringList{"V1", "V2"};
    // Empty parts and surrounding spaces are dropped, leaving Zhejiang and Ningbo.
    QTest::newRow("vehicles from a region with empty parts")
        << kVehicleList << QVariantMap{{"custom_city", " 浙江省,,宁波市 "}} << QStringList{"V3"};
}

void TestMarketLists::pages()
{
    QFETCH(QString, list);
    QFETCH(QVariantMap, fields);
    QFETCH(QStringList, expected);

    // Paging by number and by cursor must give the same rows in the same order.
    QCOMPARE(walk(list, fields, false), expected);
    QCOMPARE(walk(list, fields, true), expected);
}

// A cursor row outside the filtered list, whether beyond the radius, absent or lacking a
// qualification, ends the list at once rather than starting it anew.
void TestMarketLists::cursorOutsideTheList_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QVariantMap>("fields");

    QTest::newRow("goods after one beyond the radius")
        << kGoodsList << at(30, 120, {{"distance", "3"}, {"action", "next"}, {"order_no", "D"}});
    QTest::newRow("goods after one that does not exist")
        << kGoodsList << QVariantMap{{"action", "next"}, {"order_no", "nope"}};
    QTest::newRow("vehicles after one without the qualification")
        << kVehicleList << QVariantMap{{"cert", QVariantList{"1", "3"}}, {"action", "next"}, {"carbill_no", "V2"}};
}

void TestMarketLists::cursorOutsideTheList()
{
    QFETCH(QString, list);
    QFETCH(QVariantMap, fields);

    const HttpResult reply = post(list, fields);
    QCOMPARE(reply.code(), 0);
    QCOMPARE(reply.result().toString(), endOf(list));
}

void TestMarketLists::nearestFirstDeep_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("byCursor");

    QTest::newRow("goods by page number") << kGoodsList << QStringLiteral("goods") << false;
    QTest::newRow("goods after a cursor") << kGoodsList << QStringLiteral("goods") << true;
    QTest::newRow("vehicles by page number") << kVehicleList << QStringLiteral("carbill") << false;
    QTest::newRow("vehicles after a cursor") << kVehicleList << QStringLiteral("carbill") << true;
}

// Every page down to the end of a market of 1,500 seeded offers, most of them crowded round the demo position,
// against all its offers put in order here: the nearest first, ties to the newer (the later stored) offer.
void TestMarketLists::nearestFirstDeep()
{
    QFETCH(QString, list);
    QFETCH(QString, table);
    QFETCH(bool, byCursor);

    // A server of its own in a new directory, seeded before it starts, so the planted offers of
    // initTestCase stay out of it.
    QTemporaryDir data;
    standin::Server server(data.path());
    server.seedOffers(1500);
    QVERIFY(server.start());
    struct Offer
    {
        double km;
        qint64 seq;
        QString key;
    };
    QList<Offer> offers;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("deep"));
        db.setDatabaseName(data.filePath(QStringLiteral("standin.sqlite")));
        QVERIFY(db.open());
        QSqlQuery query(db);
        // IFNULL puts an offer without a position at 0°, 0°, as the server orders it.
        QVERIFY(query.exec(QStringLiteral("SELECT IFNULL(latitude, 0), IFNULL(longitude, 0), seq, %1 FROM %2")
                               .arg(keyOf(list), table)));
        while (query.next())
            offers.append({standin::distanceKm(standin::kDemoLatitude, standin::kDemoLongitude,
                                               query.value(0).toDouble(), query.value(1).toDouble()),
                           query.value(2).toLongLong(), query.value(3).toString()});
    }
    // The block has already destroyed the connection and its query, so the connection can be
    // removed without one still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("deep"));
    // Nearest first; at equal distance the higher seq, the later stored offer, comes first.
    std::sort(offers.begin(), offers.end(),
              [](const Offer &a, const Offer &b) { return a.km < b.km || (a.km == b.km && a.seq > b.seq); });
    QStringList expected;
    for (const Offer &offer : std::as_const(offers))
        expected << offer.key;

    // One page more than the full pages of ten, so the walk can reach the end text: 1,500 offers
    // give 151 pages, the last of them empty.
    const QStringList walked = walk(server.baseUrl(), list, at(standin::kDemoLatitude, standin::kDemoLongitude),
                                    byCursor, int(offers.size() / 10) + 1);
    QCOMPARE(walked.size(), expected.size());
    QCOMPARE(walked, expected);
}

// Seeds 1,200 offers, then asks for 50 more and the demo on the same store, and expects each table
// to still hold 1,200 with over 1,100 distinct latitudes.
void TestMarketLists::seedOffers()
{
    QTemporaryDir data;
    standin::Server server(data.path());
    server.seedOffers(1200);
    server.seedOffers(50); // the markets hold offers already
    server.seedDemo();     // builds on them
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seeded"));
    db.setDatabaseName(data.filePath(QStringLiteral("standin.sqlite")));
    QVERIFY(db.open());
    for (const char *table : {"goods", "carbill"}) {
        QSqlQuery count(db);
        QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT latitude) FROM %1").arg(table)));
        QVERIFY(count.next());
        QCOMPARE(count.value(0).toInt(), 1200);
        QVERIFY2(count.value(1).toInt() > 1100, table);
    }
    // The connection is closed, its handle dropped and its name removed before the server starts,
    // in that order.
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("seeded"));
    QVERIFY(server.start());
    const HttpResult page
        = StandinClient(server.baseUrl())
              .postJson(kGoodsList, at(standin::kDemoLatitude, standin::kDemoLongitude, {{"distance", "10"}}));
    // After seeding, a full page of ten lies within 10 km of the demo position.
    QCOMPARE(page.code(), 1);
    QCOMPARE(page.result().toList().size(), 10);
}

// Closes m_db and drops its handle before removing the connection, since removeDatabase expects no
// handle still on it.
void TestMarketLists::cleanupTestCase()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("marketlists"));
}

LUMETRA_TEST_MAIN(TestMarketLists)
#include "tst_marketlists.moc"
