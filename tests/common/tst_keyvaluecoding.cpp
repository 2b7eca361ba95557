// Filling records from replies: texts kept, numbers as text, null and wrong kinds left absent, unknown
// keys skipped and logged once.
#include "common/KeyValueCoding.h"
#include "harness/TestMain.h"

#include <QJsonDocument>
#include <QTest>

class SampleRecord
{
    Q_GADGET
    Q_PROPERTY(QString ts_no MEMBER ts_no)
    Q_PROPERTY(QString total_weight MEMBER total_weight)
public:
    QString ts_no;
    QString total_weight;
};

namespace {

QStringList logged;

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
};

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
    const QVariantMap dictionary = QJsonDocument::fromJson(json).toVariant().toMap();
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    const SampleRecord record = modelWithDictionary<SampleRecord>(dictionary);
    modelWithDictionary<SampleRecord>(dictionary); // the same keys again: no second line
    qInstallMessageHandler(previous);
    QCOMPARE(shown(record.ts_no), tsNo);
    QCOMPARE(shown(record.total_weight), weight);
    QCOMPARE(logged, lines);
}

void TestKeyValueCoding::arrays()
{
    const QVariantList rows
        = QJsonDocument::fromJson(R"([{"ts_no":"A"}, "text", 3, {"ts_no":"B"}])").toVariant().toList();
    const QList<SampleRecord> records = modelsWithArray<SampleRecord>(rows);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).ts_no, QStringLiteral("A"));
    QCOMPARE(records.at(1).ts_no, QStringLiteral("B"));
}

LUMETRA_TEST_MAIN(TestKeyValueCoding)
#include "tst_keyvaluecoding.moc"
