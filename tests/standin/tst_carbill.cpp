// Vehicle market actions of the stand-in: io_carbill_list filters, sorts and pages the demo vehicles around a
// position (with each row's distance from it), io_carbill_detail gives one offer in full.
#include "MarketTesting.h"
#include "StandinClient.h"
#include "harness/TestMain.h"
#include "standin/CarbillSeed.h"
#include "standin/MarketQuery.h"
#include "standin/Server.h"

#include <functional>

namespace {

using namespace markettesting;

using RowCheck = std::function<bool(const QVariantMap &row)>;

// Action path of the vehicle list, given relative to the API root because it goes through
// StandinClient::postJson; the detail action's path is written out where it is posted.
const QString kList = QStringLiteral("app_carbill/io_carbill_list");

// Reads a list-valued field as strings, so cert values compare as text whatever type the server
// sent them as; a missing key gives an empty list.
QStringList texts(const QVariantMap &row, const char *key) { return row.value(QLatin1String(key)).toStringList(); }

} // namespace

// Registers the predicate type so a QTest data column can carry a per-row check into listPage.
Q_DECLARE_METATYPE(RowCheck)

class TestCarbill : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void demoVehicles();
    void listPage_data();
    void listPage();
    void refusedQueries_data();
    void refusedQueries();
    void pagingFollowsTheCursor();
    void detail();

private:
    // Builds a client for each call from the running server's base URL.
    HttpResult post(const QString &action, const QVariantMap &fields)
    {
        return StandinClient(m_server.baseUrl()).postJson(action, fields);
    }

    // Started and seeded once in initTestCase, so every test here shares the same demo vehicles
    // and the user created there.
    standin::Server m_server;
    // Account id of the user created in initTestCase; listPage sends it as account, while the
    // other list calls go out without one.
    QString m_driver;
};

void TestCarbill::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.seedDemo();
    // The created user has type 1; an empty return means creation failed, which the next check
    // catches.
    m_driver = m_server.createUser({{"user_logid", "13700000051"}, {"user_type", "1"}}, "driver-pass");
    QVERIFY(!m_driver.isEmpty());
}

void TestCarbill::demoVehicles()
{
    // Generates the seed list directly, without going through the server.
    const QList<QVariantMap> vehicles = standin::demoVehicles(1797000000);
    // The count is only bounded to 180..220, and the actual size is printed on failure.
    QVERIFY2(vehicles.size() >= 180 && vehicles.size() <= 220, qPrintable(QString::number(vehicles.size())));
    int withinTenKm = 0;
    for (const QVariantMap &vehicle : vehicles) {
        // Each region is three comma-joined parts, e.g. province,city,district; the region filters
        // below match these parts by prefix.
        QCOMPARE(vehicle.value("custom_city").toString().count(','), 2);
        // Plates are seven characters, the first Chinese.
        QCOMPARE(vehicle.value("car_no").toString().size(), 7);
        QVERIFY(vehicle.value("car_no").toString().at(0).unicode() > 0x4e00);
        QVERIFY(vehicle.value("car_length").toDouble() > 0 && vehicle.value("car_weight").toDouble() > 0);
        // The comparison yields a bool, so each vehicle at most 10 km from the demo position adds
        // 1 and the others add 0.
        withinTenKm += standin::distanceKm(standin::kDemoLatitude, standin::kDemoLongitude,
                                           vehicle.value("latitude").toDouble(), vehicle.value("longitude").toDouble())
                       <= 10;
    }
    // Enough near the demo driver for every radius of the distance choice to show a page.
    QVERIFY2(withinTenKm >= 40, qPrintable(QString::number(withinTenKm)));
    // A second call with the same argument must give an equal list, so the seed data is
    // repeatable.
    QCOMPARE(standin::demoVehicles(1797000000), vehicles);
}

void TestCarbill::listPage_data()
{
    // Expected rows: a positive count must match exactly, -1 accepts any non-empty page, and 0
    // expects the empty-page refusal instead of rows.
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<int>("rows");
    QTest::addColumn<RowCheck>("rowCheck");

    const RowCheck any = [](const QVariantMap &) { return true; };
    // Without a position the rows still carry a distance key, but its value is null; images are
    // absolute http URLs.
    QTest::newRow("a guest without position: no distance")
        << QVariantMap{{"page", "1"}} << 10 << RowCheck([](const QVariantMap &row) {
               return row.contains("distance") && row.value("distance").isNull()
                      && row.value("car_img").toString().startsWith("http");
           });
    // withDemoPosition adds the demo coordinates; a 3 km radius still fills a whole page of 10,
    // and every returned distance stays within it.
    QTest::newRow("radius of 3 km, distances from the position")
        << withDemoPosition({{"page", "1"}, {"distance", "3"}}) << 10
        << RowCheck([](const QVariantMap &row) { return number(row, "distance") <= 3; });
    // Ranges are 'low-high' with the low end exclusive and the high end inclusive: under 4-8 a
    // length of 4 fails the check and a length of 8 passes.
    QTest::newRow("type, length and load ranges")
        << QVariantMap{{"car_type", "厢式车"}, {"car_length", "4-8"}, {"car_weight", "1-10"}} << -1
        << RowCheck([](const QVariantMap &row) {
               return row.value("car_type") == "厢式车" && number(row, "car_length") > 4
                      && number(row, "car_length") <= 8 && number(row, "car_weight") > 1
                      && number(row, "car_weight") <= 10;
           });
    // A range starting at 0 still takes in the shortest vehicles, since only lengths of 0 or less
    // fall outside it.
    QTest::newRow("lengths from 0 hold the shortest")
        << QVariantMap{{"car_length", "0-4"}} << -1
        << RowCheck([](const QVariantMap &row) { return number(row, "car_length") <= 4; });
    // A cert list asks for every listed qualification: each row must hold both 1 and 3, even
    // though the request gives them in the order 3, 1.
    QTest::newRow("purpose and every chosen qualification")
        << QVariantMap{{"driver_type", "干线"}, {"cert", QVariantList{"3", "1"}}} << -1
        << RowCheck([](const QVariantMap &row) {
               return row.value("driver_type") == "干线" && texts(row, "cert").contains("1")
                      && texts(row, "cert").contains("3");
           });
    // Spaces in the request stand for the stored commas, so the match is on the first two parts,
    // province then city.
    QTest::newRow("start region with spaces as separators")
        << QVariantMap{{"custom_city", "浙江省 杭州市"}} << 10 << RowCheck([](const QVariantMap &row) {
               return row.value("custom_city").toString().startsWith("浙江省,杭州市,");
           });
    QTest::newRow("end region by province")
        << QVariantMap{{"receiver_city", "浙江省"}} << -1
        << RowCheck([](const QVariantMap &row) { return row.value("receiver_city").toString().startsWith("浙江省,"); });
    // Regions match by whole parts, not by text prefix: a province name cut short finds no row and
    // gets the empty-page answer.
    QTest::newRow("a name that only begins a province matches nothing")
        << QVariantMap{{"custom_city", "浙江"}} << 0 << any;
}

void TestCarbill::listPage()
{
    QFETCH(QVariantMap, fields);
    QFETCH(int, rows);
    QFETCH(RowCheck, rowCheck);

    // Every case runs as the created user; refusedQueries uses the account field instead to show
    // that an unknown id is refused.
    fields.insert("account", m_driver);
    const HttpResult reply = post(kList, fields);
    QCOMPARE(reply.status, 200);
    // An empty result comes back as code 0 with a message text rather than as an empty list, so it
    // is checked apart from the row path.
    if (rows == 0) {
        QCOMPARE(reply.code(), 0);
        QCOMPARE(reply.result().toString(), QStringLiteral("暂无更多车源"));
        return;
    }
    QCOMPARE(reply.code(), 1);
    const Rows page = rowsOf(reply);
    QVERIFY(!page.isEmpty());
    // With rows at -1 the size check is skipped, and the page only has to be non-empty.
    if (rows > 0)
        QCOMPARE(page.size(), rows);
    // The carbill number of a failing row is printed to identify it.
    for (const QVariantMap &row : page)
        QVERIFY2(rowCheck(row), qPrintable(row.value("carbill_no").toString()));
}

void TestCarbill::refusedQueries_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QString>("message");
    // Each case sends one bad field, without the created account, and expects code 0 with the text
    // that names the problem.
    QTest::newRow("an account that names nobody") << QVariantMap{{"account", "U999999"}} << "用户不存在，请重新登录";
    QTest::newRow("a length that is no range") << QVariantMap{{"car_length", "8"}} << "筛选条件有误";
    QTest::newRow("a load range upside down") << QVariantMap{{"car_weight", "30-20"}} << "筛选条件有误";
    QTest::newRow("cert of another shape") << QVariantMap{{"cert", QVariantMap{{"a", "1"}}}} << "筛选条件有误";
    // The sort field must be one the server accepts; a column name followed by more text is
    // refused as a whole.
    QTest::newRow("an unknown sort") << QVariantMap{{"sort_field", "car_no; DROP TABLE carbill"}} << "排序方式有误";
    QTest::newRow("a page that is no number") << QVariantMap{{"page", "2x"}} << "页码有误";
    // 4294967297 is 2^32 + 1: cut to 32 bits it would read as page 1 and return rows, so the test
    // expects the empty-page text instead.
    QTest::newRow("a page past 32 bits") << QVariantMap{{"page", "4294967297"}} << "暂无更多车源";
    // The largest signed 64-bit value is still taken as a page number, one far past the data, and
    // not as an error.
    QTest::newRow("the last 64-bit page") << QVariantMap{{"page", "9223372036854775807"}} << "暂无更多车源";
    QTest::newRow("an unreadable longitude")
        << QVariantMap{{"latitude", "30.27"}, {"logintude", "east"}} << "位置信息有误";
}

void TestCarbill::refusedQueries()
{
    QFETCH(QVariantMap, fields);
    QFETCH(QString, message);
    const HttpResult reply = post(kList, fields);
    QCOMPARE(reply.code(), 0);
    QCOMPARE(reply.result().toString(), message);
}

void TestCarbill::pagingFollowsTheCursor()
{
    // Starts at page 1 within 10 km; each later request also carries action next and the last
    // row's carbill number as a cursor.
    QVariantMap fields = withDemoPosition({{"page", "1"}, {"distance", "10"}});
    Rows all;
    for (int page = 1;; ++page) {
        const HttpResult reply = post(kList, fields);
        // A page past the data answers with a message string instead of rows, which ends the walk.
        if (reply.result().typeId() == QMetaType::QString)
            break;
        const Rows rows = rowsOf(reply);
        QVERIFY(rows.size() <= 10);
        all << rows;
        fields.insert("page", QString::number(page + 1));
        fields.insert("action", "next");
        fields.insert("carbill_no", rows.last().value("carbill_no"));
    }
    // Across all pages no carbill number may repeat and distances may never decrease; more than 10
    // rows in total proves a second page was reached.
    QSet<QString> numbers;
    for (int i = 0; i < all.size(); ++i) {
        numbers.insert(all[i].value("carbill_no").toString());
        QVERIFY(number(all[i], "distance") <= 10);
        if (i > 0)
            QVERIFY(number(all[i - 1], "distance") <= number(all[i], "distance"));
    }
    QCOMPARE(numbers.size(), all.size());
    QVERIFY(all.size() > 10);
}

void TestCarbill::detail()
{
    // Takes the first row of a guest page, posted without any account.
    const Rows page = rowsOf(post(kList, {{"page", "1"}}));
    QVERIFY(!page.isEmpty());
    const HttpResult reply = post("app_carbill/io_carbill_detail", {{"carbill_no", page.first().value("carbill_no")}});
    QCOMPARE(reply.code(), 1);
    const QVariantMap offer = reply.result().toMap();
    // The detail uses its own key names, e.g. car_imgage for the photo, and must carry neither
    // car_img nor the coordinates of the list row.
    for (const char *key : {"car_imgage", "car_driver", "car_tel", "car_no", "carbill_time", "custom_city",
                            "created_at", "car_type", "car_length", "car_weight", "cert", "common_city"})
        QVERIFY2(offer.contains(QLatin1String(key)), key);
    QVERIFY(!offer.contains("car_img") && !offer.contains("latitude"));
    // The matching plate ties the detail to the same vehicle as the list row.
    QCOMPARE(offer.value("car_no"), page.first().value("car_no"));

    // An unknown carbill number is refused with code 0 and a message.
    const HttpResult unknown = post("app_carbill/io_carbill_detail", {{"carbill_no", "CY-none"}});
    QCOMPARE(unknown.code(), 0);
    QCOMPARE(unknown.result().toString(), QStringLiteral("车源不存在或已下架"));
}

LUMETRA_TEST_MAIN(TestCarbill)
#include "tst_carbill.moc"
