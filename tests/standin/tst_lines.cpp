// Line actions of the stand-in: io_line_num counts the lines per region one level below the region asked
// for, by the lines' start, most lines first; a region without lines answers a message text. io_line_list
// pages the lines ten at a time by page number or cursor, filtered and sorted as asked; io_line_detail
// gives one line with its company's branches.
#include "StandinClient.h"
#include "harness/TestMain.h"
#include "standin/LineSeed.h"
#include "standin/Server.h"

#include <QSet>

#include <limits>

using Rows = QList<QVariantMap>;

class TestLines : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void lineNum_data();
    void lineNum();
    void listPages_data();
    void listPages();
    void listFilters_data();
    void listFilters();
    void cursorWalksEveryLineOnce_data();
    void cursorWalksEveryLineOnce();
    void refusedQueries_data();
    void refusedQueries();
    void detail();

private:
    HttpResult post(const QString &action, const QVariantMap &fields)
    {
        return StandinClient(m_server.baseUrl()).postJson(action, fields);
    }
    // Turns a list reply into rows; any result that is not an array, such as an end-of-list text,
    // reads as no rows.
    Rows listRows(const QVariantMap &fields);

    standin::Server m_server;
};

namespace {

// Action of the line list, shared by listRows, the cursor walk and the refused queries.
const QString kList = QStringLiteral("app_line/io_line_list");

// The line_id of each row as text, in the rows' order, so pages compare as plain string lists.
QStringList idsOf(const Rows &rows)
{
    QStringList ids;
    for (const QVariantMap &row : rows)
        ids << row.value("line_id").toString();
    return ids;
}

// Ids from first to last inclusive as text: numbered(151, 153) gives 151, 152 and 153; empty when
// first is above last.
QStringList numbered(int first, int last)
{
    QStringList ids;
    for (int i = first; i <= last; ++i)
        ids << QString::number(i);
    return ids;
}

// The cust_cert_name of each entry in the row's cert array; listFilters uses it to check the asked
// qualifications.
QStringList certNames(const QVariantMap &row)
{
    QStringList names;
    for (const QVariant &cert : row.value("cert").toList())
        names << cert.toMap().value("cust_cert_name").toString();
    return names;
}

} // namespace

Rows TestLines::listRows(const QVariantMap &fields)
{
    const HttpResult reply = post(kList, fields);
    Rows rows;
    if (reply.result().typeId() != QMetaType::QVariantList)
        return rows;
    for (const QVariant &row : reply.result().toList())
        rows << row.toMap();
    return rows;
}

void TestLines::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.seedDemo();
}

// The first-row expectations give both wall and num, and lineNum compares whole maps, so each
// reply row must hold exactly those two keys.
void TestLines::lineNum_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<Rows>("firstRows");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QString>("text");

    // The demo lines: five from every second city centre of the geocoder, four from the others.
    std::map<QString, int> provinces;
    // Counts demo lines per custom_province; only the number of distinct provinces is used, as the
    // expected count of province rows.
    for (const QVariantMap &line : standin::demoLines({}))
        provinces[line.value("custom_province").toString()] += 1;
    // 153 demo lines is also the total that listFilters, listPages and the cursor walk count on.
    QCOMPARE(standin::demoLines({}).size(), 153);
    QTest::newRow("provinces: most lines first, then by name")
        << QVariantMap() << Rows{{{"wall", "山东省"}, {"num", "9"}}} << int(provinces.size()) << "";
    // Guangzhou's 5 lines come before Shenzhen's 4: most lines first, each count sent as text.
    QTest::newRow("cities of a province")
        << QVariantMap{{"province", "广东省"}}
        << Rows{{{"wall", "广州市"}, {"num", "5"}}, {{"wall", "深圳市"}, {"num", "4"}}} << 2 << "";
    QTest::newRow("counties of a city") << QVariantMap{{"province", "广东省"}, {"city", "深圳市"}}
                                        << Rows{{{"wall", "福田区"}, {"num", "4"}}} << 1 << "";
    QTest::newRow("a province without lines") << QVariantMap{{"province", "西藏自治区"}} << Rows() << 0 << "暂无数据";
    // Empty texts and a key that is no text are answered like a region without lines, with the
    // no-data text and code 0.
    QTest::newRow("empty texts") << QVariantMap{{"province", ""}, {"city", ""}} << Rows() << 0 << "暂无数据";
    QTest::newRow("a key that is no text")
        << QVariantMap{{"province", QVariantList{"广东省"}}} << Rows() << 0 << "暂无数据";
}

// A non-empty text column means a refused answer: code 0 with that text; otherwise code 1, each
// num a string, exactly rowCount rows, and the leading rows equal to firstRows.
void TestLines::lineNum()
{
    QFETCH(QVariantMap, fields);
    QFETCH(Rows, firstRows);
    QFETCH(int, rowCount);
    QFETCH(QString, text);

    const HttpResult reply = StandinClient(m_server.baseUrl()).postJson(QStringLiteral("app_line/io_line_num"), fields);
    QCOMPARE(reply.status, 200);
    if (!text.isEmpty()) {
        QCOMPARE(reply.code(), 0);
        QCOMPARE(reply.result().toString(), text);
        return;
    }
    QCOMPARE(reply.code(), 1);
    Rows rows;
    for (const QVariant &row : reply.result().toList()) {
        rows << row.toMap();
        QCOMPARE(rows.last().value("num").typeId(), QMetaType::QString); // a count as text
    }
    QCOMPARE(rows.size(), rowCount);
    QCOMPARE(rows.mid(0, firstRows.size()), firstRows);
}

void TestLines::listPages_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QStringList>("ids");

    // Ten lines a page: page 3 without a cursor gives 21 to 30.
    QTest::newRow("page 1 in the lines' own order") << QVariantMap{{"page", "1"}} << numbered(1, 10);
    QTest::newRow("the account changes nothing") << QVariantMap{{"page", "1"}, {"account", "U1"}} << numbered(1, 10);
    QTest::newRow("next page after the cursor")
        << QVariantMap{{"page", "2"}, {"action", "next"}, {"line_id", "10"}} << numbered(11, 20);
    // Page 9 alone would give 81 to 90, but the cursor after 140 gives 141 to 150, so action next
    // with line_id decides the page.
    QTest::newRow("the cursor wins over the page number")
        << QVariantMap{{"page", "9"}, {"action", "next"}, {"line_id", "140"}} << numbered(141, 150);
    QTest::newRow("page number without the cursor") << QVariantMap{{"page", "3"}} << numbered(21, 30);
    // After 150 only three of the 153 lines remain, so the last page is short.
    QTest::newRow("the last, short page")
        << QVariantMap{{"page", "16"}, {"action", "next"}, {"line_id", "150"}} << numbered(151, 153);
    // Sorting by line_id puts the highest id first.
    QTest::newRow("newest first") << QVariantMap{{"page", "1"}, {"sort_field", "line_id"}}
                                  << QStringList{"153", "152", "151", "150", "149", "148", "147", "146", "145", "144"};
}

void TestLines::listPages()
{
    QFETCH(QVariantMap, fields);
    QFETCH(QStringList, ids);
    QCOMPARE(idsOf(listRows(fields)), ids);
}

void TestLines::listFilters_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<int>("count"); // of the demo lines that match, -1 when it depends on the companies

    // Counts demo lines whose every given key equals the filter's value as text; an empty filter
    // matches all 153.
    const auto matching = [](const QVariantMap &filter) {
        int count = 0;
        for (const QVariantMap &line : standin::demoLines({})) {
            bool match = true;
            for (auto it = filter.cbegin(); it != filter.cend(); ++it)
                match = match && line.value(it.key()).toString() == it.value().toString();
            count += match;
        }
        return count;
    };
    QTest::newRow("province") << QVariantMap{{"province", "浙江省"}} << matching({{"custom_province", "浙江省"}});
    QTest::newRow("province and city") << QVariantMap{{"province", "广东省"}, {"city", "深圳市"}}
                                       << matching({{"custom_province", "广东省"}, {"custom_city", "深圳市"}});
    QTest::newRow("province, city and county")
        << QVariantMap{{"province", "广东省"}, {"city", "广州市"}, {"county", "越秀区"}}
        << matching({{"custom_province", "广东省"}, {"custom_city", "广州市"}, {"custom_country", "越秀区"}});
    QTest::newRow("transport type") << QVariantMap{{"line_domain", "2"}} << matching({{"line_domain", "2"}});
    // Qualifications belong to the companies, not the demo lines, so the count is -1 and only the
    // per-row check applies.
    QTest::newRow("qualifications: every one asked for") << QVariantMap{{"cert", QVariantList{"3", "1"}}} << -1;
    QTest::newRow("own vehicles") << QVariantMap{{"cert", QVariantList{"2"}}} << -1;
    // An empty cert array filters nothing, so all 153 lines come back.
    QTest::newRow("an empty qualification array filters nothing") << QVariantMap{{"cert", QVariantList{}}} << 153;
}

// Every line of every page passes the filter; the pages together hold the matching lines.
void TestLines::listFilters()
{
    QFETCH(QVariantMap, fields);
    QFETCH(int, count);

    Rows all;
    QVariantMap ask = fields;
    // Twenty pages of ten cover the 153 demo lines, so the walk ends on an empty page before the
    // limit; the first request carries no cursor.
    for (int page = 1; page <= 20; ++page) {
        const Rows rows = listRows(ask);
        if (rows.isEmpty())
            break;
        all += rows;
        ask.insert("action", "next");
        ask.insert("line_id", rows.last().value("line_id"));
    }
    QVERIFY(!all.isEmpty());
    if (count >= 0)
        QCOMPARE(all.size(), count);
    // Maps each qualification code to the cert name a row carries; an unknown code maps to an
    // empty name.
    static const QMap<QString, QString> certOfCode
        = {{"1", "cash_insure"}, {"2", "company_auto"}, {"3", "cash_online"}};
    for (const QVariantMap &row : all) {
        // The county filter is checked against custom_country, province and city against
        // custom_province and custom_city.
        for (const char *key : {"province", "city", "county"})
            if (fields.contains(key))
                QCOMPARE(row.value(qstrcmp(key, "county") == 0 ? QStringLiteral("custom_country")
                                                               : QStringLiteral("custom_") + QLatin1String(key)),
                         fields.value(QLatin1String(key)));
        if (fields.contains("line_domain"))
            QCOMPARE(row.value("line_domain"), fields.value("line_domain"));
        // Each asked code's name must be among the row's cert names, so a line passes only with
        // every asked qualification.
        for (const QString &code : fields.value("cert").toStringList())
            QVERIFY2(certNames(row).contains(certOfCode.value(code)), qPrintable(row.value("line_id").toString()));
    }
}

void TestLines::cursorWalksEveryLineOnce_data()
{
    QTest::addColumn<QString>("sortField");
    QTest::addColumn<QString>("key"); // the key that may only fall from page to page
    // The smart order has no key to check, so that row only proves that every line comes once.
    QTest::newRow("smart order") << ""
                                 << "";
    QTest::newRow("best score first") << "comment_score"
                                      << "comment_score";
    QTest::newRow("most followers first") << "concern_count"
                                          << "concern_count";
}

// Walks the pages by cursor and checks that the key never rises, page borders included, and that
// the walk yields 153 ids, all different.
void TestLines::cursorWalksEveryLineOnce()
{
    QFETCH(QString, sortField);
    QFETCH(QString, key);

    QStringList seen;
    // Starting at the largest double lets the first row pass the falling-key check.
    double previous = std::numeric_limits<double>::max();
    QVariantMap ask{{"page", "1"}, {"sort_field", sortField}};
    for (int page = 1; page <= 20; ++page) {
        const HttpResult reply = post(kList, ask);
        if (reply.result().typeId() == QMetaType::QString) {
            QCOMPARE(reply.result().toString(), QStringLiteral("暂无数据"));
            break;
        }
        for (const QVariant &element : reply.result().toList()) {
            const QVariantMap row = element.toMap();
            seen << row.value("line_id").toString();
            if (!key.isEmpty()) {
                QVERIFY(row.value(key).toDouble() <= previous);
                previous = row.value(key).toDouble();
            }
        }
        // ask is built anew each time, so sort_field is sent again with every cursor.
        ask = {{"page", QString::number(page + 1)},
               {"action", "next"},
               {"line_id", seen.last()},
               {"sort_field", sortField}};
    }
    QCOMPARE(seen.size(), 153);
    QCOMPARE(QSet<QString>(seen.cbegin(), seen.cend()).size(), 153);
}

void TestLines::refusedQueries_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QString>("text");
    QTest::newRow("unknown sort") << QVariantMap{{"sort_field", "price"}} << "排序方式有误";
    QTest::newRow("unknown qualification") << QVariantMap{{"cert", QVariantList{"1", "9"}}} << "资质有误";
    QTest::newRow("a region without lines") << QVariantMap{{"province", "西藏自治区"}} << "暂无数据";
    // A cursor on the last line and a cursor naming no line both give the no-data text rather than
    // a refusal.
    QTest::newRow("a cursor past the end") << QVariantMap{{"action", "next"}, {"line_id", "153"}} << "暂无数据";
    QTest::newRow("an unknown cursor") << QVariantMap{{"action", "next"}, {"line_id", "x"}} << "暂无数据";
    QTest::newRow("a page that is no number") << QVariantMap{{"page", "三"}} << "页码有误";
    // Pages past 32 or 64 bits read as past the end, with the no-data text, unlike a page that is
    // no number.
    QTest::newRow("a page past 32 bits") << QVariantMap{{"page", "2147483649"}} << "暂无数据";
    QTest::newRow("a page past 64 bits") << QVariantMap{{"page", "18446744073709551617"}} << "暂无数据";
}

void TestLines::refusedQueries()
{
    QFETCH(QVariantMap, fields);
    QFETCH(QString, text);
    const HttpResult reply = post(kList, fields);
    QCOMPARE(reply.code(), 0);
    QCOMPARE(reply.result().toString(), text);
}

// The line's keys with its company's, the company's branches; the list's rows carry no remark.
void TestLines::detail()
{
    const QVariantMap listed = listRows({{"page", "1"}}).value(2);
    const HttpResult reply = post(QStringLiteral("app_line/io_line_detail"), {{"line_id", "3"}});
    QCOMPARE(reply.code(), 1);
    const QVariantMap line = reply.result().toMap().value("line").toMap();
    for (const char *key :
         {"cust_logo", "cust_name", "custom_province", "custom_city", "custom_country", "receiver_province",
          "receiver_city", "receiver_country", "line_type", "line_domain", "line_feature", "line_rate", "line_time"})
        QCOMPARE(line.value(QLatin1String(key)), listed.value(QLatin1String(key)));
    // Counts and keys are texts, in the list and the detail alike.
    for (const QVariantMap &record : {listed, line})
        for (const char *key : {"line_id", "concern_count", "comment_count", "comment_score"})
            QCOMPARE(record.value(QLatin1String(key)).typeId(), QMetaType::QString);
    QVERIFY(line.contains("remark"));
    QVERIFY(!listed.contains("remark"));
    // The logo must be a URL on this server's base URL.
    QVERIFY(line.value("cust_logo").toString().startsWith(m_server.baseUrl().toString()));
    const QVariantList branches = reply.result().toMap().value("branch").toList();
    QVERIFY(!branches.isEmpty());
    QVERIFY(branches.first().toMap().contains("branch_add"));

    // An unknown line_id answers code 0 with the no-data text.
    const HttpResult unknown = post(QStringLiteral("app_line/io_line_detail"), {{"line_id", "9999"}});
    QCOMPARE(unknown.code(), 0);
    QCOMPARE(unknown.result().toString(), QStringLiteral("暂无数据"));
}

LUMETRA_TEST_MAIN(TestLines)
#include "tst_lines.moc"
