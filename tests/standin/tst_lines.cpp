// Line actions of the stand-in: io_line_num counts the lines per region one level below the region asked
// for, by the lines' start, most lines first; a region without lines answers a message text.
#include "StandinClient.h"
#include "harness/TestMain.h"
#include "standin/Geocoder.h"
#include "standin/Server.h"

#include <map>

using Rows = QList<QVariantMap>;

class TestLines : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void lineNum_data();
    void lineNum();

private:
    standin::Server m_server;
};

void TestLines::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.seedDemo();
}

void TestLines::lineNum_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<Rows>("firstRows");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QString>("text");

    // The demo lines: two from each of the geocoder's city centres.
    std::map<QString, int> provinces;
    for (const standin::Place &place : standin::cityCentres())
        provinces[place.province] += 2;
    QTest::newRow("provinces: most lines first, then by name")
        << QVariantMap() << Rows{{{"wall", "山东省"}, {"num", 4}}} << int(provinces.size()) << "";
    QTest::newRow("cities of a province") << QVariantMap{{"province", "广东省"}}
                                          << Rows{{{"wall", "广州市"}, {"num", 2}}, {{"wall", "深圳市"}, {"num", 2}}} << 2
                                          << "";
    QTest::newRow("counties of a city") << QVariantMap{{"province", "广东省"}, {"city", "深圳市"}}
                                        << Rows{{{"wall", "福田区"}, {"num", 2}}} << 1 << "";
    QTest::newRow("a province without lines") << QVariantMap{{"province", "西藏自治区"}} << Rows() << 0 << "暂无数据";
    QTest::newRow("empty texts") << QVariantMap{{"province", ""}, {"city", ""}} << Rows() << 0 << "暂无数据";
    QTest::newRow("a key that is no text") << QVariantMap{{"province", QVariantList{"广东省"}}} << Rows() << 0
                                           << "暂无数据";
}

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
    for (const QVariant &row : reply.result().toList())
        rows << row.toMap();
    QCOMPARE(rows.size(), rowCount);
    QCOMPARE(rows.mid(0, firstRows.size()), firstRows);
}

LUMETRA_TEST_MAIN(TestLines)
#include "tst_lines.moc"
