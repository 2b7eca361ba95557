// Consultations of the stand-in: the driver's threads with their latest message, one thread page by page
// (newest page first, newest message first), a thread named by a goods offer's number before it exists, the
// driver's message that creates it, and the refusals (another driver's thread, no such offer, a text that is
// blank or no valid Unicode, nobody logged in).
#include "StandinClient.h"
#include "harness/TestMain.h"
#include "standin/Server.h"

#include <QRegularExpression>

namespace {

using Rows = QList<QVariantMap>;

const QStringList kSummaryKeys = {"consult_at",   "consult_bill", "consult_content", "consult_remark",
                                  "consult_type", "created_at",   "custom_address",  "custom_name",
                                  "custom_tel",   "goods_name",   "goods_volume",    "goods_weight",
                                  "num",          "order_no",     "receiver_address"};
const QStringList kMessageKeys = {"consult_at",  "consult_bill", "consult_content", "consult_remark", "consult_type",
                                  "custom_name", "custom_tel",   "goods_name",      "goods_volume",   "goods_weight"};
const QRegularExpression kTime(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));

Rows rowsOf(const QVariant &list)
{
    Rows rows;
    for (const QVariant &row : list.toList())
        rows << row.toMap();
    return rows;
}

bool allTexts(const QVariantMap &row)
{
    return std::all_of(row.cbegin(), row.cend(),
                       [](const QVariant &value) { return value.typeId() == QMetaType::QString; });
}

} // namespace

class TestConsult : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void threadsOfTheDriver();
    void threadPageByPage();
    void offerWithoutThreadThenFirstMessage();
    void refusals_data();
    void refusals();

private:
    // A byte-order mark goes as the escape "\ufeff", as a phone's JSON writer may send it: the JSON reader drops a
    // raw one.
    HttpResult post(const QString &action, const QVariantMap &fields)
    {
        const QByteArray body
            = QJsonDocument::fromVariant(fields).toJson(QJsonDocument::Compact).replace("\xEF\xBB\xBF", "\\ufeff");
        return StandinClient(m_server.baseUrl())
            .postRaw(QStringLiteral("/index.php/api/") + action, "application/json", body);
    }
    QVariantMap as(const QString &userNo, const QVariantMap &more) const
    {
        QVariantMap fields{{"user_no", userNo}, {"user_type", "1"}};
        fields.insert(more);
        return fields;
    }
    Rows threads(const QString &userNo, int page = 1)
    {
        return rowsOf(post("app_message/get_consult_list", as(userNo, {{"page", QString::number(page)}}))
                          .result()
                          .toMap()
                          .value("list"));
    }
    QVariantMap detail(const QString &userNo, const QString &consultBill, int page)
    {
        const HttpResult reply = post("app_message/get_consult_detail",
                                      as(userNo, {{"consult_bill", consultBill}, {"page", QString::number(page)}}));
        return reply.code() == 1 ? reply.result().toMap() : QVariantMap();
    }

    standin::Server m_server;
    QString m_driver; // the demo driver
    QString m_other;  // a driver without consultations
};

void TestConsult::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.seedDemo();
    const HttpResult login
        = post("app_login/io_user_login", {{"c_no", "c01"}, {"user_logid", "13800000001"}, {"password", "driver2026"}});
    m_driver = login.result().toMap().value("user_no").toString();
    m_other = m_server.createUser({{"user_logid", "13700000042"}, {"user_type", "1"}}, "driver-pass");
    QVERIFY(!m_driver.isEmpty() && !m_other.isEmpty());
}

// Eight threads, the latest message first, each with the 15 keys as texts and both times with their seconds (the
// screens cut the last three characters); an empty page is an empty list.
void TestConsult::threadsOfTheDriver()
{
    const Rows rows = threads(m_driver);
    QCOMPARE(rows.size(), 8);
    QString previous = QStringLiteral("9999");
    for (const QVariantMap &row : rows) {
        QCOMPARE(row.keys(), kSummaryKeys);
        QVERIFY(allTexts(row));
        for (const char *key : {"consult_at", "created_at"})
            QVERIFY2(kTime.match(row.value(key).toString()).hasMatch(), qPrintable(row.value(key).toString()));
        QVERIFY(row.value("consult_at").toString() <= previous);
        previous = row.value("consult_at").toString();
        QVERIFY(!row.value("consult_content").toString().isEmpty());
        QVERIFY(row.value("consult_bill").toString().startsWith("ZX"));
        QVERIFY(row.value("goods_weight").toDouble() > 0);
    }
    const QVariant noThreads = QVariantMap{{"list", QVariantList()}};
    QCOMPARE(post("app_message/get_consult_list", as(m_driver, {{"page", "2"}})).result(), noThreads);
    QCOMPARE(post("app_message/get_consult_list", as(m_other, {{"page", "1"}})).result(), noThreads);
}

// The longest thread: pages of 10, 10 and 8, newest first across them; the summary on every page.
void TestConsult::threadPageByPage()
{
    QVariantMap longest;
    for (const QVariantMap &row : threads(m_driver))
        if (row.value("num").toInt() > longest.value("num").toInt())
            longest = row;
    QCOMPARE(longest.value("num").toString(), QStringLiteral("28"));
    const QString bill = longest.value("consult_bill").toString();
    Rows all;
    for (int page = 1; page <= 4; ++page) {
        const QVariantMap result = detail(m_driver, bill, page);
        const Rows summary = rowsOf(result.value("goods_detail"));
        QCOMPARE(summary.size(), 1);
        QCOMPARE(summary.first(), longest);
        all << rowsOf(result.value("list"));
    }
    QCOMPARE(all.size(), 28);
    QCOMPARE(all.first().keys(), kMessageKeys);
    QVERIFY(allTexts(all.first()));
    QCOMPARE(all.first().value("consult_content"), longest.value("consult_content"));
    for (int i = 1; i < all.size(); ++i)
        QVERIFY(all.at(i - 1).value("consult_at").toString() >= all.at(i).value("consult_at").toString());
    QSet<QString> types;
    for (const QVariantMap &message : all)
        types << message.value("consult_type").toString();
    QCOMPARE(types, (QSet<QString>{"竞价", "回复"}));
}

// Named by the offer's number, a thread that does not exist yet has its summary and no messages; the first
// message creates it (on the right, as the driver's), and the list then starts with it.
void TestConsult::offerWithoutThreadThenFirstMessage()
{
    const QString orderNo = rowsOf(post("app_waybill/io_waybill_list", {{"page", "1"}}).result())
                                .constLast()
                                .value("order_no")
                                .toString();
    QVERIFY(!orderNo.isEmpty());
    QVariantMap before = detail(m_other, orderNo, 1);
    QCOMPARE(rowsOf(before.value("list")).size(), 0);
    const QVariantMap summary = rowsOf(before.value("goods_detail")).value(0);
    QCOMPARE(summary.value("order_no").toString(), orderNo);
    QCOMPARE(summary.value("consult_bill").toString(), QString());
    QCOMPARE(summary.keys(), kSummaryKeys);
    QVERIFY2(kTime.match(summary.value("created_at").toString()).hasMatch(),
             qPrintable(summary.value("created_at").toString()));

    const QString text = QStringLiteral("'); DROP TABLE consults; -- 明天能装吗？");
    const HttpResult sent
        = post("app_message/consult_message", as(m_other, {{"consult_bill", orderNo}, {"consult_content", text}}));
    QCOMPARE(sent.code(), 1);
    const QVariantMap after = detail(m_other, orderNo, 1);
    const Rows messages = rowsOf(after.value("list"));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().value("consult_content").toString(), text);
    QCOMPARE(messages.first().value("consult_type").toString(), QStringLiteral("竞价"));
    const QString bill = sent.result().toMap().value("consult_bill").toString();
    QCOMPARE(messages.first().value("consult_bill").toString(), bill);
    const Rows list = threads(m_other);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().value("consult_bill").toString(), bill);
    QCOMPARE(list.first().value("num").toString(), QStringLiteral("1"));
    // A second message goes to the same thread, named by its number or by the offer's.
    QCOMPARE(
        post("app_message/consult_message", as(m_other, {{"consult_bill", bill}, {"consult_content", "好"}})).code(),
        1);
    QCOMPARE(rowsOf(detail(m_other, orderNo, 1).value("list")).size(), 2);
    QCOMPARE(threads(m_driver).size(), 8);
}

void TestConsult::refusals_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("who");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QString>("message");
    QTest::newRow("another driver's thread")
        << "app_message/get_consult_detail"
        << "other" << QVariantMap{{"consult_bill", "demo"}, {"page", "1"}} << "咨询不存在或不属于您";
    QTest::newRow("writing to another driver's thread")
        << "app_message/consult_message"
        << "other" << QVariantMap{{"consult_bill", "demo"}, {"consult_content", "你好"}} << "咨询不存在或不属于您";
    QTest::newRow("no such offer") << "app_message/consult_message"
                                   << "driver" << QVariantMap{{"consult_bill", "HY0000"}, {"consult_content", "你好"}}
                                   << "货源不存在或已下架";
    QTest::newRow("an empty text") << "app_message/consult_message"
                                   << "driver" << QVariantMap{{"consult_bill", "demo"}, {"consult_content", "  "}}
                                   << "咨询内容不能为空";
    QTest::newRow("a byte-order mark alone")
        << "app_message/consult_message"
        << "driver" << QVariantMap{{"consult_bill", "demo"}, {"consult_content", QStringLiteral("\uFEFF")}}
        << "咨询内容不能为空";
    QTest::newRow("zero-width characters and an ideographic space")
        << "app_message/consult_message"
        << "driver"
        << QVariantMap{{"consult_bill", "demo"}, {"consult_content", QStringLiteral("\u200B\u3000\u200D\u2060")}}
        << "咨询内容不能为空";
    // Blank by what the characters are, not by a list of a few: fillers, controls, a mark without its base, a
    // paragraph separator; what has no glyph a reader knows (private use, unassigned, noncharacters).
    for (const char32_t invisible :
         {U'\u2800', U'\u3164', U'\uFFA0', U'\u115F', U'\0', U'\u0001', U'\u007F', U'\u0301', U'\uFE0F', U'\u2028',
          U'\u00AD', U'\u2029', U'\u303F', U'\uFFFC', U'\u0378', U'\uE000', U'\uFFFF', U'\U0010FFFF', U'\uFFFE'})
        QTest::addRow("U+%04X alone", unsigned(invisible))
            << "app_message/consult_message"
            << "driver" << QVariantMap{{"consult_bill", "demo"}, {"consult_content", QString::fromUcs4(&invisible, 1)}}
            << "咨询内容不能为空";
    QTest::newRow("fillers, blanks and a mark together")
        << "app_message/consult_message"
        << "driver"
        << QVariantMap{{"consult_bill", "demo"}, {"consult_content", QStringLiteral(" \u3164\u0301\u2800\t")}}
        << "咨询内容不能为空";
    // The database would keep "x": refused rather than changed.
    QTest::newRow("a byte-order mark before a text")
        << "app_message/consult_message"
        << "driver" << QVariantMap{{"consult_bill", "demo"}, {"consult_content", QStringLiteral("\uFEFFx")}}
        << "咨询内容含有无效字符";
    QString loneSurrogate = QStringLiteral("好");
    loneSurrogate.append(QChar(0xD800)).append(u'x');
    QTest::newRow("a lone surrogate") << "app_message/consult_message"
                                      << "driver"
                                      << QVariantMap{{"consult_bill", "demo"}, {"consult_content", loneSurrogate}}
                                      << "咨询内容含有无效字符";
    QTest::newRow("nobody") << "app_message/get_consult_list"
                            << "U404" << QVariantMap{{"page", "1"}} << "用户不存在，请重新登录";
    QTest::newRow("a page that is no number") << "app_message/get_consult_detail"
                                              << "driver" << QVariantMap{{"consult_bill", "demo"}, {"page", "x"}} << "";
}

void TestConsult::refusals()
{
    QFETCH(QString, action);
    QFETCH(QString, who);
    QFETCH(QVariantMap, fields);
    QFETCH(QString, message);
    if (fields.value("consult_bill") == QLatin1String("demo"))
        fields.insert("consult_bill", threads(m_driver).first().value("consult_bill"));
    const QString userNo = who == QLatin1String("driver") ? m_driver : who == QLatin1String("other") ? m_other : who;
    const int messagesBefore = threads(m_driver).first().value("num").toInt();
    const HttpResult reply = post(action, as(userNo, fields));
    QCOMPARE(reply.code(), 0);
    if (!message.isEmpty())
        QCOMPARE(reply.result().toString(), message);
    QCOMPARE(threads(m_driver).first().value("num").toInt(), messagesBefore);
}

LUMETRA_TEST_MAIN(TestConsult)
#include "tst_consult.moc"
