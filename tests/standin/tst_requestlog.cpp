// The stand-in's log and journal as its executable writes them: the secrets of a request hidden whatever their JSON
// type (identity numbers in any field, inside texts and written with blanks; the name on a certificate; positions
// and the address beside them; phones under any key, inside any text and in key names; names of people and
// companies, free texts by their length), the SMS codes without their phones, and a request of megabytes logged cut
// after 4 KB and journaled cut after 64 KB with its whole length.
#include "StandinClient.h"
#include "harness/TestMain.h"
#include "kit/core/LogLine.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString standinExecutable() { return QCoreApplication::applicationDirPath() + QStringLiteral("/lumetra-standin"); }

// `text` as a reader would search it for a number: full-width digits as plain ones, blanks and dashes left out.
QString searchable(const QString &text)
{
    return text.normalized(QString::NormalizationForm_KC).remove(QRegularExpression(QStringLiteral("[\\s-]")));
}

// The demo accounts' phones and every phone the requests below carry.
const QStringList kPhones
    = {"13800000001", "13900000002", "13712345678", "13798765432", "13700000008", "13612340000", "15912345678"};

} // namespace

class TestStandinRequestLog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void secretsStayOutOfTheLog_data();
    void secretsStayOutOfTheLog();
    void phoneInTheActionsName();
    void smsCodeWithoutItsPhone();
    void requestOfMegabytesIsCut();
    void journalCutsOnlyHugeRequests_data();
    void journalCutsOnlyHugeRequests();
    void noPhoneAnywhere(); // last: reads the whole log and journal of the run

private:
    // The next line of the log that holds `marker`; "" when none came. Every line read is kept in m_lines.
    QString nextLineWith(const QByteArray &marker);
    // The next line of the log that tells a request.
    QString nextRequestLine() { return nextLineWith(": request "); }
    // The journal's lines written since the last call.
    QList<QByteArray> newJournalLines();

    QTemporaryDir m_data;
    QProcess m_standin;
    std::unique_ptr<StandinClient> m_client;
    QByteArray m_log;
    QStringList m_lines;
    qint64 m_journalRead = 0;
};

void TestStandinRequestLog::initTestCase()
{
    m_standin.start(standinExecutable(), {"--port", "0", "--data", m_data.path(), "--seed", "--journal",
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

QString TestStandinRequestLog::nextLineWith(const QByteArray &marker)
{
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        m_log += m_standin.readAllStandardError();
        for (qsizetype end = m_log.indexOf('\n'); end >= 0; end = m_log.indexOf('\n')) {
            const QByteArray line = m_log.left(end);
            m_log.remove(0, end + 1);
            m_lines.append(QString::fromUtf8(line));
            if (line.contains(marker))
                return m_lines.last();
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
    QTest::addColumn<QStringList>("secrets"); // as they would show, blanks and dashes left out
    const QString offer = QStringLiteral("app_message/send_car_bill");
    QTest::newRow("an identity number as a JSON number")
        << offer << QVariantMap{{"note", Q_INT64_C(330106198503127715)}} << QStringList{"330106198503127715"};
    QTest::newRow("an identity number inside a text")
        << offer << QVariantMap{{"note", "身份证号330106198503127715，请核对"}} << QStringList{"330106198503127715"};
    QTest::newRow("an identity number written with blanks")
        << offer << QVariantMap{{"car_no", "身份证 330106 19850312 7715"}} << QStringList{"330106198503127715"};
    QTest::newRow("an identity number with its check letter, deep in a list")
        << offer << QVariantMap{{"cert", QVariantList{QVariantMap{{"note", "证号 11010519491231002x 已核"}}}}}
        << QStringList{"11010519491231002"};
    QTest::newRow("the name on a certificate")
        << "app_user/io_qulification_user" << QVariantMap{{"card_name", "张建国"}, {"cust_cert_id", "1"}}
        << QStringList{"张建国"};
    QTest::newRow("a longitude as a text")
        << "app_waybill/io_waybill_list" << QVariantMap{{"longitude", "120.153576"}} << QStringList{"120.153576"};
    QTest::newRow("a longitude as a number")
        << "app_waybill/io_waybill_list" << QVariantMap{{"longitude", 120.153576}} << QStringList{"120.153576"};
    QTest::newRow("a login phone as a JSON number")
        << "app_login/io_user_login" << QVariantMap{{"user_logid", Q_INT64_C(13800000001)}}
        << QStringList{"13800000001"};
    QTest::newRow("the phone a code goes to")
        << "app_login/io_get_code" << QVariantMap{{"mobile", "13900000002"}} << QStringList{"13900000002"};
    QTest::newRow("a profile edit of the vehicle's phone")
        << "app_user/io_change_user_info" << QVariantMap{{"field_name", "car_tel"}, {"field_value", "13700000008"}}
        << QStringList{"13700000008"};
    QTest::newRow("a profile edit of another field with a phone for its value")
        << "app_user/io_change_user_info" << QVariantMap{{"field_name", "car_type"}, {"field_value", "13712345678"}}
        << QStringList{"13712345678"};
    QTest::newRow("a phone and a contact in a consultation")
        << "app_message/consult_message" << QVariantMap{{"consult_content", "电话13712345678，到了请联系人王五"}}
        << QStringList{"13712345678", "王五"};
    QTest::newRow("a phone and a name in an offer's remark")
        << offer << QVariantMap{{"car_remark", "联系13798765432 李四"}} << QStringList{"13798765432", "李四"};
    QTest::newRow("the client company of the receivables")
        << "app_bill/get_user_order_ts_pay_list" << QVariantMap{{"custom_name", "杭州顺通物流有限公司"}}
        << QStringList{"顺通物流"};
    QTest::newRow("the street of a position report")
        << "app_user/io_send_position"
        << QVariantMap{{"logintude", "120.1536"}, {"latitude", "30.2741"}, {"car_city", "杭州市西湖区文三路"}}
        << QStringList{"文三路", "120.1536", "30.2741"};
    QTest::newRow("a phone under a key of no meaning, with dashes")
        << offer << QVariantMap{{"note", "call 136-1234-0000 now"}} << QStringList{"13612340000"};
    QTest::newRow("a phone with the country code, in full-width digits")
        << offer << QVariantMap{{"car_no", "＋86 １５９ １２３４ ５６７８"}} << QStringList{"15912345678"};
    QTest::newRow("a phone as a JSON number under a key of no meaning")
        << offer << QVariantMap{{"x", Q_INT64_C(15912345678)}} << QStringList{"15912345678"};
    QTest::newRow("a phone as a key's name")
        << offer << QVariantMap{{"13798765432", "1"}} << QStringList{"13798765432"};
}

// The rest of the request stays readable: the action and a plain value beside the secrets.
void TestStandinRequestLog::secretsStayOutOfTheLog()
{
    QFETCH(QString, action);
    QFETCH(QVariantMap, fields);
    QFETCH(QStringList, secrets);
    fields.insert("car_type", "平板车");
    newJournalLines();
    m_client->postJson(action, fields);
    const QString line = nextRequestLine();
    QVERIFY2(line.contains(action) && line.contains(QStringLiteral("平板车")), qPrintable(line));
    const QList<QByteArray> journal = newJournalLines();
    QCOMPARE(journal.size(), 1);
    QVERIFY(journal.first().contains(action.toUtf8()) && journal.first().contains("平板车"));
    for (const QString &secret : secrets) {
        QVERIFY2(!searchable(line).contains(secret), qPrintable(line));
        QVERIFY2(!searchable(QString::fromUtf8(journal.first())).contains(secret), journal.first().constData());
    }
}

// An action's name is the client's to choose: a phone in it is hidden too.
void TestStandinRequestLog::phoneInTheActionsName()
{
    newJournalLines();
    m_client->postJson(QStringLiteral("app_user/13612340000"), {{"car_type", "平板车"}});
    const QString line = nextRequestLine();
    QVERIFY2(line.contains(QStringLiteral("app_user/")) && line.contains(QStringLiteral("平板车")), qPrintable(line));
    QVERIFY2(!line.contains(QStringLiteral("13612340000")), qPrintable(line));
    QVERIFY(!newJournalLines().value(0).contains("13612340000"));
}

// The demo has no SMS: the log tells the code, and of its phone only the last four digits.
void TestStandinRequestLog::smsCodeWithoutItsPhone()
{
    m_client->postJson(QStringLiteral("app_login/io_get_code"), {{"mobile", "13612340000"}});
    const QString line = nextLineWith("SMS to");
    QVERIFY2(QRegularExpression(QStringLiteral("SMS to …0000: [0-9]{6}\\z")).match(line).hasMatch(), qPrintable(line));
}

// A field of a megabyte (which the action refuses) adds a line of 4 KB to the log, not the megabyte.
void TestStandinRequestLog::requestOfMegabytesIsCut()
{
    const QVariantMap fields{{"car_type", QString(1'000'000, u'长')}};
    m_client->postJson(QStringLiteral("app_message/send_car_bill"), fields);
    const QString line = nextRequestLine();
    const qsizetype whole = QJsonDocument::fromVariant(fields).toJson(QJsonDocument::Compact).size();
    QVERIFY2(line.toUtf8().size() < kit::kLogLineLimit + 128, qPrintable(QString::number(line.toUtf8().size())));
    QVERIFY2(line.endsWith(QStringLiteral("(%1 bytes in all)").arg(whole)), qPrintable(line.right(80)));
    QVERIFY(line.contains(QStringLiteral("{\"car_type\":\"长长长")));
}

void TestStandinRequestLog::journalCutsOnlyHugeRequests_data()
{
    QTest::addColumn<qsizetype>("characters");
    QTest::addColumn<bool>("whole");
    QTest::newRow("60 KB, kept whole") << qsizetype(60 * 1024) << true;
    QTest::newRow("a megabyte, cut") << qsizetype(1'000'000) << false;
}

// A request's fields stay whole in the journal, for tests to read back, up to 64 KB; a larger body (which the action
// refuses) is journaled cut there with its whole length, not a megabyte each time it comes.
void TestStandinRequestLog::journalCutsOnlyHugeRequests()
{
    QFETCH(qsizetype, characters);
    QFETCH(bool, whole);
    const QVariantMap fields{{"car_type", QString(characters, u'A')}};
    newJournalLines();
    m_client->postJson(QStringLiteral("app_message/send_car_bill"), fields);
    nextRequestLine();
    const QList<QByteArray> journal = newJournalLines();
    QCOMPARE(journal.size(), 1);
    const QVariantMap line = QJsonDocument::fromJson(journal.first()).toVariant().toMap();
    QCOMPARE(line.value("action").toString(), QStringLiteral("app_message/send_car_bill"));
    if (whole) {
        QCOMPARE(line.value("fields").toMap(), fields);
        return;
    }
    QVERIFY2(journal.first().size() < 64 * 1024 + 256, qPrintable(QString::number(journal.first().size())));
    const qsizetype bytes = QJsonDocument::fromVariant(fields).toJson(QJsonDocument::Compact).size();
    const QString cut = line.value("fields").toString();
    QVERIFY2(cut.startsWith(QStringLiteral("{\"car_type\":\"AAA")), qPrintable(cut.left(80)));
    QVERIFY2(cut.endsWith(QStringLiteral("(%1 bytes in all)").arg(bytes)), qPrintable(cut.right(80)));
}

// Nowhere in the whole log of the run (the demo accounts' lines, the SMS codes, every request) nor in the journal is
// there one of the phones, names or streets above.
void TestStandinRequestLog::noPhoneAnywhere()
{
    m_client->postJson(QStringLiteral("a/last"), {});
    QVERIFY(!nextLineWith("a/last").isEmpty());
    QFile journal(m_data.filePath(QStringLiteral("journal.jsonl")));
    QVERIFY(journal.open(QIODevice::ReadOnly));
    const QString log = m_lines.join(u'\n');
    QVERIFY(log.contains(QStringLiteral("demo account created")));
    const QString everything = searchable(log + QString::fromUtf8(journal.readAll()));
    for (const QString &secret : kPhones + QStringList{"王五", "李四", "顺通物流", "文三路", "张建国"})
        QVERIFY2(!everything.contains(secret), qPrintable(secret));
}

LUMETRA_TEST_MAIN(TestStandinRequestLog)
#include "tst_requestlog.moc"
