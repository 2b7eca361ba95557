// The stand-in's log and journal as its executable writes them: the secrets of a request hidden whatever their JSON
// type (identity numbers in any field, inside texts and written with blanks; the name on a certificate; positions;
// phones, a profile edit's phone too), and a request of megabytes logged cut after 4 KB with its whole length.
#include "StandinClient.h"
#include "harness/TestMain.h"
#include "kit/core/LogLine.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString standinExecutable() { return QCoreApplication::applicationDirPath() + QStringLiteral("/lumetra-standin"); }

QString withoutBlanks(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

} // namespace

class TestStandinRequestLog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void secretsStayOutOfTheLog_data();
    void secretsStayOutOfTheLog();
    void requestOfMegabytesIsCut();

private:
    // The next line of the log that tells a request; "" when none came.
    QString nextRequestLine();
    // The journal's lines written since the last call.
    QList<QByteArray> newJournalLines();

    QTemporaryDir m_data;
    QProcess m_standin;
    std::unique_ptr<StandinClient> m_client;
    QByteArray m_log;
    qint64 m_journalRead = 0;
};

void TestStandinRequestLog::initTestCase()
{
    m_standin.start(standinExecutable(), {"--port", "0", "--data", m_data.path(), "--journal",
                                          m_data.filePath(QStringLiteral("journal.jsonl"))});
    QVERIFY(m_standin.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(m_standin.canReadLine(), 10000);
    bool ok = false;
    const quint16 port = m_standin.readLine().trimmed().toUShort(&ok);
    QVERIFY(ok && port != 0);
    m_standin.setReadChannel(QProcess::StandardError);
    m_client = std::make_unique<StandinClient>(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
}

void TestStandinRequestLog::cleanupTestCase()
{
    m_client.reset();
    m_standin.terminate();
    QVERIFY(m_standin.waitForFinished(10000));
}

QString TestStandinRequestLog::nextRequestLine()
{
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        m_log += m_standin.readAllStandardError();
        for (qsizetype end = m_log.indexOf('\n'); end >= 0; end = m_log.indexOf('\n')) {
            const QByteArray line = m_log.left(end);
            m_log.remove(0, end + 1);
            if (line.contains(": request "))
                return QString::fromUtf8(line);
        }
        m_standin.waitForReadyRead(100);
    }
    return {};
}

QList<QByteArray> TestStandinRequestLog::newJournalLines()
{
    QFile journal(m_data.filePath(QStringLiteral("journal.jsonl")));
    if (!journal.open(QIODevice::ReadOnly) || !journal.seek(m_journalRead))
        return {};
    const QByteArray added = journal.readAll();
    m_journalRead += added.size();
    QList<QByteArray> lines = added.split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

void TestStandinRequestLog::secretsStayOutOfTheLog_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QString>("secret"); // as it would show, blanks left out
    const QString offer = QStringLiteral("app_message/send_car_bill");
    QTest::newRow("an identity number as a JSON number")
        << offer << QVariantMap{{"car_remark", Q_INT64_C(330106198503127715)}} << "330106198503127715";
    QTest::newRow("an identity number inside a text")
        << offer << QVariantMap{{"car_remark", "身份证号330106198503127715，请核对"}} << "330106198503127715";
    QTest::newRow("an identity number written with blanks")
        << offer << QVariantMap{{"car_remark", "身份证 330106 19850312 7715"}} << "330106198503127715";
    QTest::newRow("an identity number with its check letter, deep in a list")
        << offer << QVariantMap{{"cert", QVariantList{QVariantMap{{"note", "证号 11010519491231002x 已核"}}}}}
        << "11010519491231002";
    QTest::newRow("the name on a certificate")
        << "app_user/io_qulification_user" << QVariantMap{{"card_name", "张建国"}, {"cust_cert_id", "1"}} << "张建国";
    QTest::newRow("a longitude as a text")
        << "app_waybill/io_waybill_list" << QVariantMap{{"longitude", "120.153576"}} << "120.153576";
    QTest::newRow("a longitude as a number")
        << "app_waybill/io_waybill_list" << QVariantMap{{"longitude", 120.153576}} << "120.153576";
    QTest::newRow("a login phone as a JSON number")
        << "app_login/io_user_login" << QVariantMap{{"user_logid", Q_INT64_C(13800000001)}} << "13800000001";
    QTest::newRow("the phone a code goes to")
        << "app_login/io_get_code" << QVariantMap{{"mobile", "13900000002"}} << "13900000002";
    QTest::newRow("a profile edit of the vehicle's phone")
        << "app_user/io_change_user_info" << QVariantMap{{"field_name", "car_tel"}, {"field_value", "13700000008"}}
        << "13700000008";
}

// The rest of the request stays readable: the action and a plain value beside the secret.
void TestStandinRequestLog::secretsStayOutOfTheLog()
{
    QFETCH(QString, action);
    QFETCH(QVariantMap, fields);
    QFETCH(QString, secret);
    fields.insert("car_type", "平板车");
    newJournalLines();
    m_client->postJson(action, fields);
    const QString line = nextRequestLine();
    QVERIFY2(line.contains(action) && line.contains(QStringLiteral("平板车")), qPrintable(line));
    QVERIFY2(!withoutBlanks(line).contains(secret), qPrintable(line));
    const QList<QByteArray> journal = newJournalLines();
    QCOMPARE(journal.size(), 1);
    QVERIFY(journal.first().contains(action.toUtf8()) && journal.first().contains("平板车"));
    QVERIFY2(!withoutBlanks(QString::fromUtf8(journal.first())).contains(secret), journal.first().constData());
}

// A field of a megabyte (which the action refuses) adds a line of 4 KB to the log, not the megabyte.
void TestStandinRequestLog::requestOfMegabytesIsCut()
{
    const QVariantMap fields{{"car_remark", QString(1'000'000, u'长')}};
    m_client->postJson(QStringLiteral("app_message/send_car_bill"), fields);
    const QString line = nextRequestLine();
    const qsizetype whole = QJsonDocument::fromVariant(fields).toJson(QJsonDocument::Compact).size();
    QVERIFY2(line.toUtf8().size() < kit::kLogLineLimit + 128, qPrintable(QString::number(line.toUtf8().size())));
    QVERIFY2(line.endsWith(QStringLiteral("(%1 bytes in all)").arg(whole)), qPrintable(line.right(80)));
    QVERIFY(line.contains(QStringLiteral("{\"car_remark\":\"长长长")));
}

LUMETRA_TEST_MAIN(TestStandinRequestLog)
#include "tst_requestlog.moc"
