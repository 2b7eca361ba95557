// Goods market actions of the stand-in: io_waybill_list filters, sorts and pages the demo offers around a
// position, io_waybill_detail gives one offer in full, grab_bill takes one bid per driver and offer.
#include "MarketTesting.h"
#include "StandinClient.h"
#include "harness/TestMain.h"
#include "standin/GoodsQuery.h"
#include "standin/GoodsSeed.h"
#include "standin/Server.h"

#include <functional>

namespace {

using namespace markettesting;

// What every row of a page must satisfy, and how two neighbours must be ordered.
using RowCheck = std::function<bool(const QVariantMap &row)>;
using OrderCheck = std::function<bool(const QVariantMap &before, const QVariantMap &after)>;

const QString kDemoPosition = QStringLiteral("demo");

// Distance in kilometres of a listed row from the demo position, read through number() from the
// row's latitude and logintude keys; the radius and nearest-first checks below all go through it.
double kmFromDemo(const QVariantMap &row)
{
    return standin::distanceKm(standin::kDemoLatitude, standin::kDemoLongitude, number(row, "latitude"),
                               number(row, "logintude"));
}

} // namespace

// Registering both function types lets QTest::addColumn and QFETCH carry a row check and an order
// check as ordinary data columns.
Q_DECLARE_METATYPE(RowCheck)
Q_DECLARE_METATYPE(OrderCheck)

class TestGoods : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void demoOffers();
    void listPage_data();
    void listPage();
    void refusedQueries_data();
    void refusedQueries();
    void pagingFollowsTheCursor();
    void detail();
    void bids_data();
    void bids();

private:
    // Each call builds a new StandinClient on the server's current base URL, so requests only
    // reach a server after initTestCase has started it.
    HttpResult post(const QString &action, const QVariantMap &fields)
    {
        return StandinClient(m_server.baseUrl()).postJson(action, fields);
    }

    standin::Server m_server;
    // Account of the driver (user_type 1) made in initTestCase; listPage sends it as account, and
    // bids uses it for every row whose who is "driver".
    QString m_driver;
    // Account of the cargo owner (user_type 2), used only by the bids row whose who is "owner".
    QString m_owner;
};

// Every later test relies on the demo offers and the two accounts made here; an empty string back
// from createUser fails the whole case.
void TestGoods::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.seedDemo();
    m_driver = m_server.createUser({{"user_logid", "13700000031"}, {"user_type", "1"}}, "driver-pass");
    m_owner = m_server.createUser({{"user_logid", "13700000032"}, {"user_type", "2"}}, "owner-pass");
    QVERIFY(!m_driver.isEmpty() && !m_owner.isEmpty());
}

// Builds the demo offers twice from the same value and expects equal lists, so the seed must give
// the same offers for the same input; each offer needs a three-part custom_city (two commas), a
// receiver_city different from it and a positive distance.
void TestGoods::demoOffers()
{
    const QList<QVariantMap> offers = standin::demoOffers(1797000000);
    QVERIFY2(offers.size() >= 280 && offers.size() <= 320, qPrintable(QString::number(offers.size())));
    int withinTenKm = 0;
    for (const QVariantMap &offer : offers) {
        QCOMPARE(offer.value("custom_city").toString().count(','), 2);
        QVERIFY(offer.value("custom_city") != offer.value("receiver_city"));
        QVERIFY(offer.value("distance").toDouble() > 0);
        // The bool of the comparison adds 1 for each offer at most 10 km from the demo position,
        // read from the offer's latitude and longitude.
        withinTenKm += standin::distanceKm(standin::kDemoLatitude, standin::kDemoLongitude,
                                           offer.value("latitude").toDouble(), offer.value("longitude").toDouble())
                       <= 10;
    }
    // Enough near the demo driver for every radius of the distance choice to show a page.
    QVERIFY2(withinTenKm >= 60, qPrintable(QString::number(withinTenKm)));
    QCOMPARE(standin::demoOffers(1797000000), offers);
}

void TestGoods::listPage_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<int>("rows");
    QTest::addColumn<RowCheck>("rowCheck");
    QTest::addColumn<OrderCheck>("orderCheck");

    const RowCheck any = [](const QVariantMap &) { return true; };
    // Compares created_at as text, so it checks the order only as far as the text sorts like the
    // time; equal stamps pass because of >=.
    const OrderCheck newestFirst = [](const QVariantMap &a, const QVariantMap &b) {
        return a.value("created_at").toString() >= b.value("created_at").toString();
    };
    QTest::newRow("a guest without position: the newest first")
        << QVariantMap{{"page", "1"}} << 10 << any << newestFirst;
    // An empty sort_field with a position is expected to give the nearest offers first; without a
    // position the first row expects newest first instead.
    QTest::newRow("smart order with position: the nearest first")
        << withDemoPosition({{"page", "1"}, {"sort_field", ""}}) << 10 << any
        << OrderCheck([](const QVariantMap &a, const QVariantMap &b) { return kmFromDemo(a) <= kmFromDemo(b); });
    QTest::newRow("radius of 3 km") << withDemoPosition({{"page", "1"}, {"distance", "3"}}) << 10
                                    << RowCheck([](const QVariantMap &row) { return kmFromDemo(row) <= 3; })
                                    << OrderCheck([](const QVariantMap &a, const QVariantMap &b) {
                                           return kmFromDemo(a) <= kmFromDemo(b);
                                       });
    QTest::newRow("best rated first") << QVariantMap{{"page", "1"}, {"sort_field", "comment_score"}} << 10 << any
                                      << OrderCheck([](const QVariantMap &a, const QVariantMap &b) {
                                             return number(a, "comment_score") >= number(b, "comment_score");
                                         });
    QTest::newRow("most popular first") << QVariantMap{{"page", "1"}, {"sort_field", "concern_count"}} << 10 << any
                                        << OrderCheck([](const QVariantMap &a, const QVariantMap &b) {
                                               return number(a, "concern_count") >= number(b, "concern_count");
                                           });
    QTest::newRow("start province and city")
        << QVariantMap{{"custom_city", "浙江省,杭州市"}} << 10 << RowCheck([](const QVariantMap &row) {
               return row.value("custom_city").toString().startsWith("浙江省,杭州市,");
           })
        << newestFirst;
    // A bare prefix of a province name yields no rows; rows 0 makes listPage expect a message text
    // in place of a list.
    QTest::newRow("a name that only begins a province matches nothing")
        << QVariantMap{{"custom_city", "浙江"}} << 0 << any << newestFirst;
    // Row count -1 means any non-empty page; the row check keeps weight above 1 and up to 20, so
    // an offer of exactly 1 fails, and checks volume only up to 80; the age of 30 is not checked
    // per row.
    QTest::newRow("weight, volume, variety, type and age") << QVariantMap{
        {"goods_weight", "1-20"},
        {"goods_volume", "0-80"},
        {"goods_variety", "工业品"},
        {"goods_type", "普货"},
        {"time", "30"}} << -1 << RowCheck([](const QVariantMap &row) {
        return number(row, "goods_weight") > 1 && number(row, "goods_weight") <= 20 && number(row, "goods_volume") <= 80
               && row.value("goods_variety") == "工业品" && row.value("goods_type") == "普货";
    }) << newestFirst;
}

// Three outcomes by rows: 0 expects a text result and stops, a positive count needs a page of
// exactly that size, -1 any non-empty page; then each row must pass rowCheck and each pair of
// neighbours orderCheck, a failure named by its order_no.
void TestGoods::listPage()
{
    QFETCH(QVariantMap, fields);
    QFETCH(int, rows);
    QFETCH(RowCheck, rowCheck);
    QFETCH(OrderCheck, orderCheck);

    // The driver's account goes with every listPage request, so these pages are those a known
    // driver sees.
    fields.insert("account", m_driver);
    const HttpResult reply = post("app_waybill/io_waybill_list", fields);
    QCOMPARE(reply.status, 200);
    if (rows == 0) {
        QCOMPARE(reply.result().typeId(), QMetaType::QString);
        return;
    }
    QCOMPARE(reply.code(), 1);
    const Rows page = rowsOf(reply);
    QVERIFY(!page.isEmpty());
    if (rows > 0)
        QCOMPARE(page.size(), rows);
    for (int i = 0; i < page.size(); ++i) {
        QVERIFY2(rowCheck(page[i]), qPrintable(page[i].value("order_no").toString()));
        if (i > 0)
            QVERIFY2(orderCheck(page[i - 1], page[i]), qPrintable(page[i].value("order_no").toString()));
    }
}

// Each refused query answers code 0 with its text as result; pages past 32 or 64 bits are not
// refused as malformed but get the same end text that pagingFollowsTheCursor stops on.
void TestGoods::refusedQueries_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QString>("message");
    QTest::newRow("an account that names nobody") << QVariantMap{{"account", "U999999"}} << "用户不存在，请重新登录";
    QTest::newRow("a weight that is no range") << QVariantMap{{"goods_weight", "5"}} << "筛选条件有误";
    QTest::newRow("a range upside down") << QVariantMap{{"goods_volume", "80-20"}} << "筛选条件有误";
    QTest::newRow("a radius that is no number") << withDemoPosition({{"distance", "near"}}) << "筛选条件有误";
    QTest::newRow("an age of no days") << QVariantMap{{"time", "0"}} << "筛选条件有误";
    QTest::newRow("an unknown sort") << QVariantMap{{"sort_field", "price; DROP TABLE goods"}} << "排序方式有误";
    QTest::newRow("a page that is no number") << QVariantMap{{"page", "two"}} << "页码有误";
    QTest::newRow("a page of no whole number") << QVariantMap{{"page", "1.5"}} << "页码有误";
    QTest::newRow("a page past 32 bits") << QVariantMap{{"page", "2147483648"}} << "暂无更多货源";
    QTest::newRow("a page past 64 bits") << QVariantMap{{"page", "99999999999999999999"}} << "暂无更多货源";
    QTest::newRow("an unreadable latitude")
        << QVariantMap{{"latitude", "north"}, {"logintude", "120.15"}} << "位置信息有误";
    QTest::newRow("a longitude off the globe")
        << QVariantMap{{"latitude", "30.27"}, {"logintude", "200"}} << "位置信息有误";
}

void TestGoods::refusedQueries()
{
    QFETCH(QVariantMap, fields);
    QFETCH(QString, message);
    // No account is added here, so only the row that sets one sends it.
    const HttpResult reply = post("app_waybill/io_waybill_list", fields);
    QCOMPARE(reply.code(), 0);
    QCOMPARE(reply.result().toString(), message);
}

// Walks the pages within 10 km of the demo position until the result turns into the end text; each
// request after the first carries the next page number, action next and the last order_no seen.
void TestGoods::pagingFollowsTheCursor()
{
    QVariantMap fields = withDemoPosition({{"page", "1"}, {"distance", "10"}});
    Rows all;
    for (int page = 1;; ++page) {
        const HttpResult reply = post("app_waybill/io_waybill_list", fields);
        if (reply.result().typeId() == QMetaType::QString) {
            QCOMPARE(reply.result().toString(), QStringLiteral("暂无更多货源"));
            break;
        }
        const Rows rows = rowsOf(reply);
        // A page may be short, but never longer than ten rows.
        QVERIFY(rows.size() <= 10);
        all << rows;
        fields.insert("page", QString::number(page + 1));
        fields.insert("action", "next");
        fields.insert("order_no", rows.last().value("order_no"));
    }
    QSet<QString> numbers;
    for (int i = 0; i < all.size(); ++i) {
        numbers.insert(all[i].value("order_no").toString());
        // The distance order is checked across page borders too, since all rows are compared in
        // the order they arrived.
        QVERIFY(kmFromDemo(all[i]) <= 10);
        if (i > 0)
            QVERIFY(kmFromDemo(all[i - 1]) <= kmFromDemo(all[i]));
    }
    // Equal counts mean no order_no came back twice, so the cursor neither repeats nor re-serves a
    // row.
    QCOMPARE(numbers.size(), all.size());
    // More than ten rows proves at least one request went out with a cursor; demoOffers keeps at
    // least 60 offers within this radius.
    QVERIFY(all.size() > 10);
}

// Takes the first row of a guest's page 1 and asks its detail; every listed key must be present
// and order_no must echo back unchanged.
void TestGoods::detail()
{
    const Rows page = rowsOf(post("app_waybill/io_waybill_list", {{"page", "1"}}));
    QVERIFY(!page.isEmpty());
    const HttpResult reply = post("app_waybill/io_waybill_detail", {{"order_no", page.first().value("order_no")}});
    QCOMPARE(reply.code(), 1);
    const QVariantMap offer = reply.result().toMap();
    for (const char *key :
         {"order_no", "custom_name", "custom_tel", "custom_address", "receiver_address", "goods_name", "goods_volume",
          "goods_weight", "order_date01", "comment_score", "cust_logo", "remark", "order_date02", "cert", "logintude"})
        QVERIFY2(offer.contains(QLatin1String(key)), key);
    QCOMPARE(offer.value("order_no"), page.first().value("order_no"));

    // An order_no the market does not hold answers code 0 with the not-found text, not an empty
    // map.
    const HttpResult unknown = post("app_waybill/io_waybill_detail", {{"order_no", "HY-none"}});
    QCOMPARE(unknown.code(), 0);
    QCOMPARE(unknown.result().toString(), QStringLiteral("货源不存在或已下架"));
}

// The rows run in order against one server and one offer, so "the same driver again" relies on the
// first row's bid having been stored; run alone it would meet no earlier bid.
void TestGoods::bids_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("userType");
    QTest::addColumn<QString>("price");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("result");

    QTest::newRow("a driver's first bid") << "driver"
                                          << "1"
                                          << "1500.0" << 1 << "竞价成功";
    QTest::newRow("the same driver again") << "driver"
                                           << "1"
                                           << "1400.0" << 0 << "您已对该货源竞价，请勿重复竞价";
    // Every row from here expects the price text although the driver has already bid, so the price
    // is checked before the repeated bid.
    QTest::newRow("a price of zero") << "driver"
                                     << "1"
                                     << "0.0" << 0 << "报价有误";
    // Exponent, huge, long, twice-dotted, plus-signed and comma-grouped prices are all refused
    // with the price text.
    for (const char *price : {"1e300", "1000000000000000000", "10000000", "1500.0.0", "+1500", "1,500"})
        QTest::addRow("a price of %s", price) << "driver"
                                              << "1" << price << 0 << "报价有误";
    // The owner with its own user_type is refused as no driver, while the driver sending type 2 is
    // told the account does not exist: the user_type must match the account's.
    QTest::newRow("a cargo owner") << "owner"
                                   << "2"
                                   << "1500.0" << 0 << "只有司机可以竞价";
    QTest::newRow("a user type that is not the account's") << "driver"
                                                           << "2"
                                                           << "1500.0" << 0 << "用户不存在，请重新登录";
}

// Every row bids on the first offer of a guest's page 1, so all rows meet the same offer as long
// as the head of that page stays put.
void TestGoods::bids()
{
    QFETCH(QString, who);
    QFETCH(QString, userType);
    QFETCH(QString, price);
    QFETCH(int, code);
    QFETCH(QString, result);

    const Rows page = rowsOf(post("app_waybill/io_waybill_list", {{"page", "1"}}));
    QVERIFY(!page.isEmpty());
    const HttpResult reply = post("app_message/grab_bill", {{"user_no", who == "driver" ? m_driver : m_owner},
                                                            {"user_type", userType},
                                                            {"order_no", page.first().value("order_no")},
                                                            {"grab_type", "查询"},
                                                            {"price", price}});
    QCOMPARE(reply.code(), code);
    QCOMPARE(reply.result().toString(), result);
}

LUMETRA_TEST_MAIN(TestGoods)
#include "tst_goods.moc"
