// Filling records from replies: texts kept, numbers as text, null and wrong kinds left absent, unknown
// keys skipped and logged once; a compact row reads the keys it keeps as the generic assigner would.
#include "common/KeyValueCoding.h"
#include "common/ReplyValues.h"
#include "harness/TestMain.h"

#include <QJsonDocument>
#include <QTest>

// A gadget whose two text properties are the keys modelWithDictionary fills by name; any other key
// in a reply counts as unknown for it.
class SampleRecord
{
    Q_GADGET
    Q_PROPERTY(QString ts_no MEMBER ts_no)
    Q_PROPERTY(QString total_weight MEMBER total_weight)
public:
    // Left as a null QString when its key is absent, null or of a kind that is skipped; an empty
    // reply text gives an empty but non-null string, which shown() tells apart.
    QString ts_no;
    QString total_weight;
};

// A compact row: the keys it keeps, read by itself.
class CompactRecord
{
public:
    QString ts_no;
    float total_weight = 0;
    QStringList cities;

    // Reads only its three keys, in field order, through the reply helpers; in compactRows a null
    // weight gives 0, "3.5吨" gives 3.5, and [1,"上海市"] gives {"1","上海市"}.
    static CompactRecord fromReplyRow(const QVariantMap &row)
    {
        return {replyText(row, QStringLiteral("ts_no")), replyFloat(row, QStringLiteral("total_weight")),
                replyTexts(row, QStringLiteral("cities"))};
    }
};

namespace {

// Holds every message passed to collect while it is installed; it is cleared before each run so a
// row's expected lines are compared alone.
QStringList logged;

// Ignores type and context, so any logged message of any level lands in the list.
void collect(QtMsgType, const QMessageLogContext &, const QString &message) { logged << message; }

// "null" for a property left absent, else its text in quotes.
QString shown(const QString &value) { return value.isNull() ? QStringLiteral("null") : u'"' + value + u'"'; }

} // namespace

class TestKeyValueCoding : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void assignment_data();
    void assignment();
    void arrays();
    void compactRows_data();
    void compactRows();
};

// Expected values use shown()'s form: a quoted text, or null for absent. In "object and array
// skipped" both properties stay null and the expected lines list total_weight before ts_no.
void TestKeyValueCoding::assignment_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("tsNo");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("texts") << QByteArray(R"({"ts_no":"TS1","total_weight":"12.50"})") << "\"TS1\""
                           << "\"12.50\"" << QStringList();
    QTest::newRow("numbers as text") << QByteArray(R"({"ts_no":7,"total_weight":12.5})") << "\"7\""
                                     << "\"12.5\"" << QStringList();
    QTest::newRow("empty text stays empty") << QByteArray(R"({"ts_no":""})") << "\"\""
                                            << "null" << QStringList();
    QTest::newRow("null is absent") << QByteArray(R"({"ts_no":null,"total_weight":"1"})") << "null"
                                    << "\"1\"" << QStringList();
    QTest::newRow("object and array skipped")
        << QByteArray(R"({"ts_no":{"a":1},"total_weight":[1]})") << "null"
        << "null" << QStringList{"SampleRecord--------total_weight", "SampleRecord--------ts_no"};
    QTest::newRow("unknown key logged once") << QByteArray(R"({"ts_no":"TS2","extra":"x"})") << "\"TS2\""
                                             << "null" << QStringList{"SampleRecord--------extra"};
}

void TestKeyValueCoding::assignment()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, tsNo);
    QFETCH(QString, weight);
    QFETCH(QStringList, lines);
    // Parsing turns JSON numbers into doubles, so 12.5 must come back as "12.5" and 7 as "7".
    const QVariantMap dictionary = QJsonDocument::fromJson(json).toVariant().toMap();
    logged.clear();
    // Installed before both calls, so a line logged again by the second call with the same keys
    // would show up in the comparison.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    const SampleRecord record = modelWithDictionary<SampleRecord>(dictionary);
    modelWithDictionary<SampleRecord>(dictionary); // the same keys again: no second line
    // The earlier handler is put back before comparing, so only the two assignments' messages are
    // in the list.
    qInstallMessageHandler(previous);
    QCOMPARE(shown(record.ts_no), tsNo);
    QCOMPARE(shown(record.total_weight), weight);
    QCOMPARE(logged, lines);
}

// The string and number entries are not objects and give no record; the two objects keep their
// order.
void TestKeyValueCoding::arrays()
{
    const QVariantList rows
        = QJsonDocument::fromJson(R"([{"ts_no":"A"}, "text", 3, {"ts_no":"B"}])").toVariant().toList();
    const QList<SampleRecord> records = modelsWithArray<SampleRecord>(rows);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).ts_no, QStringLiteral("A"));
    QCOMPARE(records.at(1).ts_no, QStringLiteral("B"));
}

// The texts a compact row keeps read as the generic assigner reads them; its numbers as floatValue reads the text.
void TestKeyValueCoding::compactRows_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<float>("weight");
    QTest::addColumn<QStringList>("cities");

    QTest::newRow("texts") << QByteArray(R"({"ts_no":"TS1","total_weight":"12.50","cities":["杭州市"]})") << 12.5f
                           << QStringList{"杭州市"};
    QTest::newRow("numbers") << QByteArray(R"({"ts_no":7,"total_weight":12.5,"cities":[1,"上海市"]})") << 12.5f
                             << QStringList{"1", "上海市"};
    QTest::newRow("empty text stays empty") << QByteArray(R"({"ts_no":""})") << 0.0f << QStringList();
    QTest::newRow("null is absent") << QByteArray(R"({"ts_no":null,"total_weight":null,"cities":null})") << 0.0f
                                    << QStringList();
    QTest::newRow("text with a unit, a flag")
        << QByteArray(R"({"ts_no":true,"total_weight":"3.5吨"})") << 3.5f << QStringList();
    QTest::newRow("object and array where a text belongs")
        << QByteArray(R"({"ts_no":{"a":1},"total_weight":[1],"cities":"杭州市"})") << 0.0f << QStringList();
}

void TestKeyValueCoding::compactRows()
{
    QFETCH(QByteArray, json);
    QFETCH(float, weight);
    QFETCH(QStringList, cities);
    // A trailing "text" entry rides along in every row, so the count of one also checks that a
    // non-object entry is dropped.
    const QVariantList rows = QVariantList{QJsonDocument::fromJson(json).toVariant(), "text"};
    logged.clear();
    // The handler stays in place only around modelsWithArray, so the final check covers just the
    // compact rows' reading.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    const QList<CompactRecord> records = modelsWithArray<CompactRecord>(rows);
    qInstallMessageHandler(previous);
    QCOMPARE(records.size(), 1);
    // The same map goes through the generic assigner, so ts_no given as 7, true, null or an object
    // must read in the compact row exactly as the assigner reads it.
    const SampleRecord assigned = modelWithDictionary<SampleRecord>(rows.first().toMap());
    QCOMPARE(shown(records.first().ts_no), shown(assigned.ts_no));
    QCOMPARE(records.first().total_weight, weight);
    // In the last data row a bare text under cities gives no list, so cities stays empty.
    QCOMPARE(records.first().cities, cities);
    // Keys it does not keep are left, not logged.
    QCOMPARE(logged, QStringList());
}

LUMETRA_TEST_MAIN(TestKeyValueCoding)
#include "tst_keyvaluecoding.moc"
