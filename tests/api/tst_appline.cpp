// The service file of app_line against the stand-in: the exact keys of io_line_num's three request shapes
// and the regions with their counts that come back.
#include "api/AppLineService.h"
#include "harness/Harness.h"
#include "harness/TestMain.h"
#include "standin/Geocoder.h"
#include "standin/Server.h"

#include <QPointer>

#include <map>
#include <optional>

class TestAppLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void lineNum_data();
    void lineNum();
    void noAnswerAfterTheCallerIsGone();

private:
    standin::Server m_server;
};

namespace {

using Rows = QList<QVariantMap>;

// Wraps each entry of reply.resultList() as a map so that QCOMPARE can compare the rows against
// the literal Rows in the data table. An entry that is not a map becomes an empty map, and an
// empty result list gives empty Rows.
Rows rowsOf(const ReplyEnvelope &reply)
{
    Rows rows;
    for (const QVariant &row : reply.resultList())
        rows << row.toMap();
    return rows;
}

} // namespace

void TestAppLine::initTestCase()
{
    // The server must be running before baseUrl() is read. The URL is exported as LUMETRA_API_BASE
    // before any test function sends a request.
    QVERIFY(m_server.start());
    // The seeded data decides the rows and counts that lineNum_data expects, including the
    // per-province totals built from cityCentres().
    m_server.seedDemo();
    qputenv("LUMETRA_API_BASE", m_server.baseUrl().toString().toUtf8());
}

void TestAppLine::lineNum_data()
{
    QTest::addColumn<QStringList>("region"); // what the caller passes: nothing, a province, or province and city
    QTest::addColumn<QVariantMap>("sent");
    QTest::addColumn<Rows>("firstRows");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QString>("text");

    // Each place adds 2 to the entry for its province. std::map merges repeated provinces, so
    // provinces.size() is the number of distinct provinces, which is the expected row count. The
    // totals themselves are not compared; the first row's count is written out literally.
    std::map<QString, int> provinces;
    for (const standin::Place &place : standin::cityCentres())
        provinces[place.province] += 2;
    QTest::newRow("provinces: no key at all") << QStringList() << QVariantMap()
                                              << Rows{{{"wall", "山东省"}, {"num", 4}}} << int(provinces.size()) << "";
    QTest::newRow("cities of a province") << QStringList{"广东省"} << QVariantMap{{"province", "广东省"}}
                                          << Rows{{{"wall", "广州市"}, {"num", 2}}, {{"wall", "深圳市"}, {"num", 2}}} << 2
                                          << "";
    QTest::newRow("counties of a city") << QStringList{"广东省", "深圳市"}
                                        << QVariantMap{{"province", "广东省"}, {"city", "深圳市"}}
                                        << Rows{{{"wall", "福田区"}, {"num", 2}}} << 1 << "";
    // A province with no lines must produce zero rows and the message text given in the row.
    QTest::newRow("a region without lines: a message text")
        << QStringList{"西藏自治区"} << QVariantMap{{"province", "西藏自治区"}} << Rows() << 0 << "暂无数据";
    // Empty texts take the two-argument overload. They must still appear in the body as empty
    // province and city keys rather than being dropped.
    QTest::newRow("empty texts are sent as they are") << QStringList{"", ""} << QVariantMap{{"province", ""}, {"city", ""}}
                                                      << Rows() << 0 << "暂无数据";
}

void TestAppLine::lineNum()
{
    QFETCH(QStringList, region);
    QFETCH(QVariantMap, sent);
    QFETCH(Rows, firstRows);
    QFETCH(int, rowCount);
    QFETCH(QString, text);

    // The journal is cleared for every row, so the size check below sees only this row's request.
    m_server.clearJournal();
    std::optional<ReplyEnvelope> answer;
    const auto answered = [&answer](const ReplyEnvelope &reply) { answer = reply; };
    // QFAIL inside the lambda records the failure and returns from the lambda only. answer then
    // stays empty, so waitFor also fails.
    const auto failed = [](const RequestError &error) { QFAIL(qPrintable(error.description)); };
    // The context lives on the stack until the row ends, which keeps the callbacks attached while
    // waitFor runs the event loop.
    QObject context;
    // The number of region texts picks the overload: none, one (province), or two or more (only
    // the first two are passed).
    if (region.isEmpty())
        api::app_line::io_line_num(answered, failed, &context);
    else if (region.size() == 1)
        api::app_line::io_line_num(region[0], answered, failed, &context);
    else
        api::app_line::io_line_num(region[0], region[1], answered, failed, &context);
    QVERIFY(harness::waitFor([&] { return answer.has_value(); }));

    QCOMPARE(m_server.journal().size(), 1);
    QCOMPARE(m_server.journal()[0].action, QStringLiteral("app_line/io_line_num"));
    QCOMPARE(m_server.journal()[0].fields, sent);
    const Rows rows = rowsOf(*answer);
    QCOMPARE(rows.size(), rowCount);
    // Only the leading firstRows.size() rows are compared. When the reply has fewer rows, mid
    // returns fewer and the comparison fails; an empty firstRows compares two empty lists.
    QCOMPARE(rows.mid(0, firstRows.size()), firstRows);
    QCOMPARE(answer->resultText(), text);
}

void TestAppLine::noAnswerAfterTheCallerIsGone()
{
    bool called = false;
    // The context is deleted right after the call, before the event loop runs, so no reply can
    // have been handled yet. Over the 300 ms wait, neither callback may run.
    auto *context = new QObject;
    api::app_line::io_line_num([&called](const ReplyEnvelope &) { called = true; },
                               [&called](const RequestError &) { called = true; }, context);
    delete context;
    QTest::qWait(300);
    QVERIFY(!called);
}

LUMETRA_TEST_MAIN(TestAppLine)
#include "tst_appline.moc"
