// Message-centre actions of the stand-in: the transport offers pushed to a driver in their three states, the
// goods orders of one, the bid on one (once, with a positive price, on his own open offer), the driver's bids
// from the goods market, his own vehicle offers, and a new pushed offer for the demo driver.
#include "StandinClient.h"
#include "harness/TestMain.h"
#include "standin/Server.h"

namespace {

using Rows = QList<QVariantMap>;

// The exact keys every pushed-offer row must carry. QVariantMap::keys() returns its keys sorted,
// so this list must stay sorted and complete for the key comparison in pushedOffersByState to
// pass; any extra or missing field fails it.
const QStringList kPushedOfferKeys = {"cust_tel",   "goods_count", "goods_value", "goods_volume", "goods_weight",
                                      "grab_price", "status",      "ts_date",     "ts_no"};

// Turns each entry of the result's "list" array into a map. A result that is a refusal text, or
// that has no "list", gives an empty list, so callers that need to tell a refusal from an empty
// page must also check code().
Rows listOf(const HttpResult &reply)
{
    Rows rows;
    for (const QVariant &row : reply.result().toMap().value("list").toList())
        rows << row.toMap();
    return rows;
}

// True when every value is a string or null, so numeric fields such as goods_count must arrive as
// text. An empty row also passes, because std::all_of is true on an empty range.
bool allTexts(const QVariantMap &row)
{
    return std::all_of(row.cbegin(), row.cend(),
                       [](const QVariant &value) { return value.typeId() == QMetaType::QString || value.isNull(); });
}

} // namespace

// All test functions share one server, seeded once in initTestCase. Qt Test runs the slots in
// declaration order, so state changes carry forward: secondBidRefused moves an offer out of the
// not-bid-yet list, and newPushedOfferForTheDemoDriver adds offers.
class TestMessages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pushedOffersByState_data();
    void pushedOffersByState();
    void pushedOfferPagesAndRefusals_data();
    void pushedOfferPagesAndRefusals();
    void ordersOfAnOffer();
    void bidOnAPushedOffer_data();
    void bidOnAPushedOffer();
    void secondBidRefused();
    void ownBidsFromTheMarket();
    void ownVehicleOffers();
    void newPushedOfferForTheDemoDriver();

private:
    // Builds a fresh client against the running server for each call; every action in this file
    // goes through here except the raw push.
    HttpResult post(const QString &action, const QVariantMap &fields)
    {
        return StandinClient(m_server.baseUrl()).postJson(action, fields);
    }
    // Base fields of a driver request: the demo driver's number with user type "1". QMap::insert
    // of a whole map replaces keys the two maps share, so `more` can override user_no or
    // user_type, which is how the refusal rows swap them.
    QVariantMap driver(const QVariantMap &more = {}) const
    {
        QVariantMap fields{{"user_no", m_driver}, {"user_type", "1"}};
        fields.insert(more);
        return fields;
    }
    // Fetches the first ten offers of a page in one state for the demo driver, or for userNo when
    // it is given. A refused request comes back as an empty list through listOf.
    Rows offers(const QString &status, int page = 1, const QString &userNo = {})
    {
        QVariantMap fields = driver({{"page", QString::number(page)}, {"pagesize", "10"}, {"status", status}});
        if (!userNo.isEmpty())
            fields.insert("user_no", userNo);
        return listOf(post("app_message/get_grab_bill_list_send", fields));
    }

    standin::Server m_server;
    QString m_driver; // the demo driver
    QString m_other;  // a driver with nothing pushed
};

// Starts and seeds the server, logs in the demo driver to learn its user_no, and creates a second
// driver that has nothing pushed. Every later query is keyed on these two numbers, hence the final
// check that neither is empty.
void TestMessages::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.seedDemo();
    const HttpResult login
        = post("app_login/io_user_login", {{"c_no", "c01"}, {"user_logid", "13800000001"}, {"password", "driver2026"}});
    m_driver = login.result().toMap().value("user_no").toString();
    m_other = m_server.createUser({{"user_logid", "13700000041"}, {"user_type", "1"}}, "driver-pass");
    QVERIFY(!m_driver.isEmpty() && !m_other.isEmpty());
}

// Each row gives the state asked for, the states the returned rows may carry, and whether they
// carry a price. The finished state is asked for with one word but comes back as either of two
// outcome states.
void TestMessages::pushedOffersByState_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("rowStates");
    QTest::addColumn<bool>("priced");
    QTest::newRow("not bid yet") << "未竞价" << QStringList{"未竞价"} << false;
    QTest::newRow("bidding") << "竞价中" << QStringList{"竞价中"} << true;
    QTest::newRow("finished, asked for as bid on") << "已竞价" << QStringList{"已中标", "未中标"} << true;
}

void TestMessages::pushedOffersByState()
{
    QFETCH(QString, status);
    QFETCH(QStringList, rowStates);
    QFETCH(bool, priced);
    const Rows rows = offers(status);
    // At least six rows per state, so the per-row checks below cannot pass vacuously on an empty
    // page.
    QVERIFY(rows.size() >= 6);
    QSet<QString> seen;
    for (const QVariantMap &row : rows) {
        // Because keys() is sorted, this compares the whole key set at once.
        QCOMPARE(row.keys(), kPushedOfferKeys);
        QVERIFY(allTexts(row));
        QVERIFY(rowStates.contains(row.value("status").toString()));
        seen << row.value("status").toString();
        QVERIFY(row.value("goods_count").toInt() >= 1);
        QVERIFY(row.value("goods_weight").toDouble() > 0);
        // Offers not yet bid on have no price above zero; in the other states, every row must have
        // one.
        QCOMPARE(row.value("grab_price").toDouble() > 0, priced);
        QVERIFY(!row.value("cust_tel").toString().isEmpty());
    }
    // Every allowed state must appear at least once; for the finished request, both outcomes must
    // be on the first page.
    QCOMPARE(seen.size(), rowStates.size());
}

// Rows that succeed with an empty list (code 1) versus rows refused with a text (code 0). Page 9
// of size 10 starts at row 81, far past the seed. The user_no "other" is a marker swapped for the
// second driver's number at run time.
void TestMessages::pushedOfferPagesAndRefusals_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<int>("code");
    QTest::addColumn<QVariant>("result");
    const QVariantMap page2{{"page", "2"}, {"pagesize", "10"}, {"status", "未竞价"}};
    const QVariant noRows = QVariantMap{{"list", QVariantList()}};
    QTest::newRow("past the last page: an empty list")
        << QVariantMap{{"page", "9"}, {"pagesize", "10"}, {"status", "竞价中"}} << 1 << noRows;
    QTest::newRow("another driver has none")
        << QVariantMap{{"user_no", "other"}, {"page", "1"}, {"pagesize", "10"}, {"status", "未竞价"}} << 1 << noRows;
    QTest::newRow("unknown state") << QVariantMap{{"page", "1"}, {"status", "全部"}} << 0
                                   << QVariant(QStringLiteral("竞价状态有误"));
    QTest::newRow("unknown user") << QVariantMap{{"user_no", "U404"}, {"page", "1"}, {"status", "未竞价"}} << 0
                                  << QVariant(QStringLiteral("用户不存在，请重新登录"));
    QTest::newRow("wrong user type") << QVariantMap{{"user_type", "2"}, {"page", "1"}, {"status", "未竞价"}} << 0
                                     << QVariant(QStringLiteral("用户不存在，请重新登录"));
}

void TestMessages::pushedOfferPagesAndRefusals()
{
    QFETCH(QVariantMap, fields);
    QFETCH(int, code);
    QFETCH(QVariant, result);
    // Replaces the marker with the second driver's number, which initTestCase creates.
    if (fields.value("user_no") == QLatin1String("other"))
        fields.insert("user_no", m_other);
    // driver() supplies the demo driver's number and type "1" first, so a row's own user_no or
    // user_type takes precedence.
    const HttpResult reply = post("app_message/get_grab_bill_list_send", driver(fields));
    QCOMPARE(reply.code(), code);
    QCOMPARE(reply.result(), result);
}

void TestMessages::ordersOfAnOffer()
{
    // The newest offer not bid on has twelve goods orders: ten, then two.
    const QString tsNo = offers("未竞价").first().value("ts_no").toString();
    // Fetches one page of ten goods orders of tsNo as userNo. Reading as the second driver shows
    // that an offer's orders are scoped to the driver it was pushed to.
    const auto page = [&](int number, const QString &userNo) {
        return post("app_message/send_message_order_list", {{"user_no", userNo},
                                                            {"user_type", "1"},
                                                            {"page", QString::number(number)},
                                                            {"pagesize", "10"},
                                                            {"ts_no", tsNo}});
    };
    const Rows first = listOf(page(1, m_driver));
    const Rows second = listOf(page(2, m_driver));
    QCOMPARE(first.size(), 10);
    QCOMPARE(second.size(), 2);
    // goods_count on the offer row must agree with the 10 + 2 orders counted across the two pages.
    QCOMPARE(offers("未竞价").first().value("goods_count").toString(), QStringLiteral("12"));
    for (const char *key : {"order_no", "created_at", "custom_address", "receiver_address", "goods_name",
                            "goods_weight", "remark", "custom_tel"})
        QVERIFY2(first.first().contains(QLatin1String(key)), key);
    // Each goods order is a cargo offer with its own detail.
    const HttpResult detail = post("app_waybill/io_waybill_detail", {{"order_no", second.last().value("order_no")}});
    // The order number taken from the list also opens the waybill detail, and its goods_name must
    // match the list row.
    QCOMPARE(detail.code(), 1);
    QCOMPARE(detail.result().toMap().value("goods_name"), second.last().value("goods_name"));
    // Page 3 would start at order 21, past the twelve, so the result is an empty list.
    QCOMPARE(page(3, m_driver).result(), QVariant(QVariantMap{{"list", QVariantList()}}));
    // Another driver's offer is not his to read.
    const HttpResult foreign = page(1, m_other);
    QCOMPARE(foreign.code(), 0);
    QCOMPARE(foreign.result().toString(), QStringLiteral("推送货源不存在"));
}

// Every row expects code 0 with a refusal text. The state column chooses which list the target
// offer is taken from, and who chooses the sender.
void TestMessages::bidOnAPushedOffer_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("grabType");
    QTest::addColumn<QString>("price");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("result");
    QTest::newRow("finished offer") << "已竞价"
                                    << "driver"
                                    << "推送"
                                    << "350.0" << 0 << "该货源竞价已结束";
    QTest::newRow("offer already bid on") << "竞价中"
                                          << "driver"
                                          << "推送"
                                          << "350.0" << 0 << "您已对该货源竞价，请勿重复竞价";
    QTest::newRow("zero price") << "未竞价"
                                << "driver"
                                << "推送"
                                << "0.0" << 0 << "报价有误";
    QTest::newRow("negative price") << "未竞价"
                                    << "driver"
                                    << "推送"
                                    << "-3.0" << 0 << "报价有误";
    QTest::newRow("price not a number") << "未竞价"
                                        << "driver"
                                        << "推送"
                                        << "abc" << 0 << "报价有误";
    QTest::newRow("price not finite") << "未竞价"
                                      << "driver"
                                      << "推送"
                                      << "inf" << 0 << "报价有误";
    // An exponent form, a nineteen-digit integer, ten million and a hex literal are all refused
    // with the same text as a non-number.
    for (const char *price : {"1e300", "1000000000000000000", "10000000.0", "0x10"})
        QTest::addRow("price %s", price) << "未竞价"
                                         << "driver"
                                         << "推送" << price << 0 << "报价有误";
    // The goods-market bid type (the one ownBidsFromTheMarket sends to app_message/grab_bill) is
    // refused on the pushed-offer action.
    QTest::newRow("market bid type") << "未竞价"
                                     << "driver"
                                     << "查询"
                                     << "350.0" << 0 << "竞价类型有误";
    // The offer is taken from the demo driver's list but bid on by the second driver.
    QTest::newRow("another driver's offer") << "未竞价"
                                            << "other"
                                            << "推送"
                                            << "350.0" << 0 << "推送货源不存在";
}

void TestMessages::bidOnAPushedOffer()
{
    QFETCH(QString, state);
    QFETCH(QString, who);
    QFETCH(QString, grabType);
    QFETCH(QString, price);
    QFETCH(int, code);
    QFETCH(QString, result);
    // Uses the last row of the first page in the given state, looked up as the demo driver even
    // when another driver sends the bid.
    const QString tsNo = offers(state).last().value("ts_no").toString();
    const HttpResult reply = post("app_message/grab_bill_send", {{"user_no", who == "driver" ? m_driver : m_other},
                                                                 {"user_type", "1"},
                                                                 {"ts_no", tsNo},
                                                                 {"grab_type", grabType},
                                                                 {"price", price}});
    QCOMPARE(reply.code(), code);
    QCOMPARE(reply.result().toString(), result);
}

void TestMessages::secondBidRefused()
{
    // Takes the last offer not yet bid on; the refused rows of bidOnAPushedOffer leave this list
    // as they found it.
    const QVariantMap offer = offers("未竞价").last();
    const QString tsNo = offer.value("ts_no").toString();
    const QVariantMap bid = driver({{"ts_no", tsNo}, {"grab_type", "推送"}, {"price", "350.3"}});
    const HttpResult first = post("app_message/grab_bill_send", bid);
    QCOMPARE(first.code(), 1);
    QCOMPARE(first.result().toString(), QStringLiteral("竞价成功"));
    // Resending the identical body, same price included, is refused once the first bid has been
    // recorded.
    const HttpResult second = post("app_message/grab_bill_send", bid);
    QCOMPARE(second.code(), 0);
    QCOMPARE(second.result().toString(), QStringLiteral("您已对该货源竞价，请勿重复竞价"));
    // The offer moved to the bidding page with its price.
    const Rows bidding = offers("竞价中");
    const auto moved = std::find_if(bidding.cbegin(), bidding.cend(),
                                    [&](const QVariantMap &row) { return row.value("ts_no") == tsNo; });
    QVERIFY(moved != bidding.cend());
    // The stored price is shown with two decimals: "350.3" comes back as "350.30".
    QCOMPARE(moved->value("grab_price").toString(), QStringLiteral("350.30"));
    QCOMPARE(moved->value("status").toString(), QStringLiteral("竞价中"));
    // Only the first page is checked; the offer must no longer appear there.
    for (const QVariantMap &row : offers("未竞价"))
        QVERIFY(row.value("ts_no") != tsNo);
}

void TestMessages::ownBidsFromTheMarket()
{
    // Lists one page of the market bids of userNo through a different action than the pushed-offer
    // list.
    const auto bids = [&](const QString &userNo) {
        return post("app_message/get_grab_bill_list_find", {{"user_no", userNo}, {"user_type", "1"}, {"page", "1"}});
    };
    const Rows seeded = listOf(bids(m_driver));
    // The seed gives the demo driver eight market bids.
    QCOMPARE(seeded.size(), 8);
    QSet<QString> states;
    for (const QVariantMap &row : seeded) {
        for (const char *key : {"grab_at", "grab_price", "grab_remark", "status", "grab_billno"})
            QCOMPARE(row.value(QLatin1String(key)).typeId(), QMetaType::QString);
        // grab_billno repeats the number of the goods order that was bid on.
        QCOMPARE(row.value("grab_billno"), row.value("order_no"));
        // Nineteen characters is the length of a yyyy-MM-dd HH:mm:ss time text; only the length is
        // checked.
        QCOMPARE(row.value("grab_at").toString().size(), 19);
        states << row.value("status").toString();
    }
    // Exactly three status values occur across the seeded bids, and one of them is the empty text.
    QCOMPARE(states, (QSet<QString>{"竞价中", "", "已中标"}));
    QVERIFY(std::any_of(seeded.cbegin(), seeded.cend(),
                        [](const QVariantMap &row) { return row.value("grab_remark").toString().isEmpty(); }));

    // A bid placed in the goods market comes first on the other driver's empty list.
    QCOMPARE(bids(m_other).result(), QVariant(QVariantMap{{"list", QVariantList()}}));
    // The second driver bids in the market on the goods order of the demo driver's first bid,
    // using the market bid type.
    const QString orderNo = seeded.first().value("order_no").toString();
    QCOMPARE(post("app_message/grab_bill", {{"user_no", m_other},
                                            {"user_type", "1"},
                                            {"order_no", orderNo},
                                            {"grab_type", "查询"},
                                            {"price", "1200.0"}})
                 .code(),
             1);
    const Rows mine = listOf(bids(m_other));
    QCOMPARE(mine.size(), 1);
    QCOMPARE(mine.first().value("grab_billno").toString(), orderNo);
    // "1200.0" is stored and shown as "1200.00", the same two-decimal form as pushed-offer prices.
    QCOMPARE(mine.first().value("grab_price").toString(), QStringLiteral("1200.00"));
    QCOMPARE(mine.first().value("status").toString(), QStringLiteral("竞价中"));
    QCOMPARE(mine.first().value("grab_remark").toString(), QString(""));
}

void TestMessages::ownVehicleOffers()
{
    // Fetches one page of a user's vehicle offers under "carbill". user_type is sent as given, to
    // show it does not narrow the result.
    const auto page = [&](const QString &userNo, const QString &userType, int number) {
        return post("app_bill/get_car_bill_list",
                    {{"user_no", userNo}, {"user_type", userType}, {"page", QString::number(number)}});
    };
    const HttpResult first = page(m_driver, "1", 1);
    QCOMPARE(first.code(), 1);
    const QVariantList offers = first.result().toMap().value("carbill").toList();
    QCOMPARE(offers.size(), 10);
    // Thirty-six fields per offer, the same count the own-offer tests check against
    // ownCarbillKeys.
    QCOMPARE(offers.first().toMap().size(), 36);
    QVERIFY(allTexts(offers.first().toMap()));
    // Scoped by user_no whatever the type says; twelve in all, in the four states.
    const QVariantList rest = page(m_driver, "4", 2).result().toMap().value("carbill").toList();
    QCOMPARE(rest.size(), 2);
    QSet<QString> states;
    for (const QVariant &offer : offers + rest)
        states << offer.toMap().value("status").toString();
    // All four review states must occur among the twelve seeded offers.
    QCOMPARE(states, (QSet<QString>{"0", "1", "-1", "2"}));
    // Past the end, and for a driver without offers, an empty `carbill`: the list hides its footer.
    const QVariant noOffers = QVariantMap{{"carbill", QVariantList()}};
    // Page 3 would start at offer 21, so the result is the empty form, not a refusal.
    QCOMPARE(page(m_driver, "1", 3).result(), noOffers);
    QCOMPARE(page(m_other, "1", 1).result(), noOffers);
    // An unknown user is refused with code 0 rather than given an empty list.
    const HttpResult unknown = page(QStringLiteral("U404"), "1", 1);
    QCOMPARE(unknown.code(), 0);
    QCOMPARE(unknown.result().toString(), QStringLiteral("用户不存在，请重新登录"));
}

void TestMessages::newPushedOfferForTheDemoDriver()
{
    // Counts across two pages of ten, so the later "+1" check holds only while the not-bid-yet
    // offers number twenty or fewer.
    const int before = offers("未竞价", 1).size() + offers("未竞价", 2).size();
    // Posts an empty JSON object straight to the push path. The reply is read through status and
    // json(), not through code() and result().
    const HttpResult reply = StandinClient(m_server.baseUrl()).postRaw("/push/offer", "application/json", "{}");
    QCOMPARE(reply.status, 200);
    const QString tsNo = reply.json().value("ts_no").toString();
    QVERIFY(!tsNo.isEmpty());
    const Rows rows = offers("未竞价");
    // The new push comes first on page 1.
    QCOMPARE(rows.first().value("ts_no").toString(), tsNo);
    QCOMPARE(rows.first().value("status").toString(), QStringLiteral("未竞价"));
    QCOMPARE(offers("未竞价", 1).size() + offers("未竞价", 2).size(), before + 1);
    // A direct push through the server gets another number, so each push has its own ts_no; it
    // also adds one more offer to the list.
    QVERIFY(m_server.addDemoPushedOffer() != tsNo);
}

LUMETRA_TEST_MAIN(TestMessages)
#include "tst_messages.moc"
