// The stand-in's log and journal as its executable writes them: the secrets of a request hidden whatever their JSON
// type (identity numbers in any field, inside texts and written with blanks; the name on a certificate; positions
// and the address beside them; phones under any key, inside any text and in key names; names of people and
// companies, free texts by their length), phones and identity numbers however they are written and wherever a
// text is (values, key names, part and file names, the action), the SMS codes without their phones, and a request
// of megabytes logged cut after 4 KB and journaled cut after 64 KB with its whole length, its texts cut before
// anything looks into them, its list of file parts cut with their number; the digits a cut text ends with hidden
// when they could begin a number.
#include "StandinClient.h"
#include "TestPhotos.h"
#include "harness/TestMain.h"
#include "kit/core/LogLine.h"
#include "standin/HiddenNumbers.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString standinExecutable() { return QCoreApplication::applicationDirPath() + QStringLiteral("/lumetra-standin"); }

// `text` as a reader would search it for a number or a name: digits of any script as plain ones, all that is
// neither a digit nor a letter left out (blanks, punctuation, symbols, format characters, marks).
QString searchable(const QString &text)
{
    QString plain;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isDigit(c))
            plain += QChar(u'0' + QChar::digitValue(c));
        else if (QChar::isLetter(c))
            plain += QString::fromUcs4(&c, 1);
    }
    return plain;
}

// A phone or identity number as people and clients write it, and its digits.
struct Spelled
{
    const char *name;
    QString text;
    QString digits;
};

// The same digits with the groups of a mobile number (3, 4, 4) between `separator`s.
QString grouped(const QString &digits, const QString &separator)
{
    return digits.left(3) + separator + digits.mid(3, 4) + separator + digits.mid(7);
}

// `digits` in the script whose zero is `zero`.
QString inScript(const QString &digits, char32_t zero)
{
    QString text;
    for (const QChar digit : digits) {
        const char32_t c = zero + char32_t(digit.digitValue());
        text += QString::fromUcs4(&c, 1);
    }
    return text;
}

// Every digit followed by `mark`.
QString marked(const QString &digits, QChar mark)
{
    QString text;
    for (const QChar digit : digits) {
        text += digit;
        text += mark;
    }
    return text;
}

// Mobile numbers (each its own: 1371111 and four more digits) and identity numbers, as a test writes them.
const QList<Spelled> &spelledNumbers()
{
    static const QList<Spelled> spelled = [] {
        QList<Spelled> list;
        int serial = 0;
        const auto phone = [&](const char *name, const std::function<QString(const QString &)> &spell) {
            const QString digits = QStringLiteral("1371111%1").arg(++serial, 4, 10, QLatin1Char('0'));
            list.append({name, spell(digits), digits});
        };
        const auto between = [](const QString &separator) {
            return [separator](const QString &digits) { return grouped(digits, separator); };
        };
        phone("dots", between("."));
        phone("underscores", between("_"));
        phone("slashes", between("/"));
        phone("the first group in brackets", [](const QString &d) { return "(" + d.left(3) + ")" + d.mid(3); });
        phone("+86, brackets and a dash",
              [](const QString &d) { return "+86 (" + d.left(3) + ") " + d.mid(3, 4) + "-" + d.mid(7); });
        phone("0086 and dashes", [](const QString &d) { return "0086-" + grouped(d, "-"); });
        phone("a leading trunk 0", [](const QString &d) { return "0" + grouped(d, " "); });
        phone("zero-width spaces", between(QStringLiteral("\u200B")));
        phone("soft hyphens", between(QStringLiteral("\u00AD")));
        phone("word joiners", between(QStringLiteral("\u2060")));
        phone("byte-order marks", between(QStringLiteral("\uFEFF")));
        phone("no-break spaces", between(QStringLiteral("\u00A0")));
        phone("ideographic spaces", between(QStringLiteral("\u3000")));
        for (const char16_t dash : {u'\u2010', u'\u2011', u'\u2012', u'\u2013', u'\u2014', u'\u2015', u'\u2212',
                                    u'\uFE58', u'\uFE63', u'\uFF0D'})
            phone("a dash other than -", between(QString(QChar(dash))));
        phone("a combining low line after each digit", [](const QString &d) { return marked(d, QChar(0x0332)); });
        phone("a keycap after each digit", [](const QString &d) { return marked(d, QChar(0x20E3)); });
        for (const char32_t zero :
             {U'\uFF10', U'\u0660', U'\u06F0', U'\u0966', U'\u09E6', U'\u0E50', U'\U0001D7CE', U'\U0001D7D8'})
            phone("digits of another script", [zero](const QString &d) { return inScript(d, zero); });
        phone("Devanagari digits in groups",
              [](const QString &d) { return grouped(inScript(d, U'\u0966'), QStringLiteral(" ")); });
        list.append({"an identity number with dots", "330106.19850312.7716", "330106198503127716"});
        list.append({"an identity number in full-width digits", inScript("330106198503127717", U'\uFF10'),
                     "330106198503127717"});
        list.append({"an identity number with zero-width spaces", QStringLiteral("330106\u200B19850312\u200B7718"),
                     "330106198503127718"});
        list.append({"an identity number with a full-width check letter", QStringLiteral("11010519491231003Ｘ"),
                     "11010519491231003"});
        list.append({"an identity number with a small full-width check letter", QStringLiteral("11010519491231004ｘ"),
                     "11010519491231004"});
        list.append({"an old identity number with dashes", "330106-850312-771", "330106850312771"});
        return list;
    }();
    return spelled;
}

// The demo accounts' phones and every phone the requests below carry.
QStringList phones()
{
    QStringList phones
        = {"13800000001", "13900000002", "13712345678", "13798765432", "13700000008", "13612340000", "15912345678"};
    for (const Spelled &number : spelledNumbers())
        phones << number.digits;
    return phones;
}

// A request that carries `text` in one place: a value, a key's name, a multipart part's name or a file's name.
struct Carrier
{
    const char *where;
    QByteArray contentType;
    std::function<QByteArray(const QString &text)> body;
};

// What a request carries besides, and the log shows as it is: an order number, a time, a price, a length, a page.
const QVariantMap kPlainFields{{"car_type", "平板车"},
                               {"order_no", "DD202612158000007919"},
                               {"carbill_time", "2026-12-15 08:30:00"},
                               {"price", "2240.00"},
                               {"car_length", "17.5"},
                               {"page", "12"}};

QList<Carrier> carriers()
{
    const QByteArray json = "application/json";
    const QByteArray form = "multipart/form-data; boundary=b";
    const QVariantMap plain = kPlainFields;
    const auto jsonOf = [plain](const QVariantMap &more) {
        QVariantMap fields = plain;
        fields.insert(more);
        return QJsonDocument::fromVariant(fields).toJson(QJsonDocument::Compact);
    };
    return {{"a value", json,
             [jsonOf](const QString &text) {
                 return jsonOf({{"note", text}});
             }},
            {"a key's name", json,
             [jsonOf](const QString &text) {
                 return jsonOf({{text, "1"}});
             }},
            {"a part's name", form,
             [plain](const QString &text) {
                 return testphotos::formBody(plain, {{"a.png", "image/png", "", text.toUtf8()}});
             }},
            {"a file's name", form, [plain](const QString &text) {
                 return testphotos::formBody(plain, {{text.toUtf8(), "image/png", ""}});
             }}};
}

} // namespace

class TestStandinRequestLog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void secretsStayOutOfTheLog_data();
    void secretsStayOutOfTheLog();
    void numbersHoweverWritten_data();
    void numbersHoweverWritten();
    void phoneInTheActionsName_data();
    void phoneInTheActionsName();
    void smsCodeWithoutItsPhone();
    void requestOfMegabytesIsCut();
    void journalCutsOnlyHugeRequests_data();
    void journalCutsOnlyHugeRequests();
    void hugeTextIsCutBeforeItIsRead_data();
    void hugeTextIsCutBeforeItIsRead();
    void journalCutsTheListOfParts_data();
    void journalCutsTheListOfParts();
    void cutTextHidesTheNumberItMayEndIn_data();
    void cutTextHidesTheNumberItMayEndIn();
    void noPhoneAnywhere(); // last: reads the whole log and journal of the run

private:
    // The next line of the log that holds `marker`; "" when none came. Every line read is kept in m_lines.
    QString nextLineWith(const QByteArray &marker);
    // The next line of the log that tells a request.
    QString nextRequestLine() { return nextLineWith(": request "); }
    // The journal's lines written since the last call.
    QList<QByteArray> newJournalLines();
    // Posts `body` to `action`; its log line and its one journal line, the journal's read as text.
    QPair<QString, QString> loggedAndJournaled(const QString &action, const QByteArray &contentType,
                                               const QByteArray &body);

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

QPair<QString, QString> TestStandinRequestLog::loggedAndJournaled(const QString &action, const QByteArray &contentType,
                                                                  const QByteArray &body)
{
    newJournalLines();
    m_client->postRaw(QStringLiteral("/index.php/api/") + action, contentType, body, 60000);
    const QString line = nextRequestLine();
    const QList<QByteArray> journal = newJournalLines();
    [&] { QCOMPARE(journal.size(), 1); }();
    return {line, QString::fromUtf8(journal.value(0))};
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
    // Hidden as the field it names, though it is no mobile number.
    QTest::newRow("a profile edit of the vehicle's phone, a landline")
        << "app_user/io_change_user_info" << QVariantMap{{"field_name", "car_tel"}, {"field_value", "0571-88886666"}}
        << QStringList{"057188886666"};
    QTest::newRow("a person's name") << offer << QVariantMap{{"user_name", "赵铁柱"}} << QStringList{"赵铁柱"};
    QTest::newRow("the address of a position report")
        << "app_user/io_send_position" << QVariantMap{{"car_address", "杭州市西湖区古墩路"}} << QStringList{"古墩路"};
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

void TestStandinRequestLog::numbersHoweverWritten_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("digits");
    for (const Carrier &carrier : carriers())
        for (const Spelled &number : spelledNumbers())
            QTest::addRow("%s, %s: %s", number.name, carrier.where, qPrintable(number.digits))
                << carrier.contentType << carrier.body(number.text) << number.digits;
}

// Digits of any script with any run of non-letters between them, wherever a text is: the request stays readable
// (its other numbers too), the number does not.
void TestStandinRequestLog::numbersHoweverWritten()
{
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QString, digits);
    const auto [line, journal] = loggedAndJournaled(QStringLiteral("app_user/io_upload_img"), contentType, body);
    for (const QString &logged : {line, journal}) {
        QVERIFY2(logged.contains(QStringLiteral("io_upload_img")), qPrintable(logged));
        for (const QVariant &plain : kPlainFields)
            QVERIFY2(logged.contains(plain.toString()), qPrintable(logged));
        QVERIFY2(!searchable(logged).contains(digits), qPrintable(logged));
    }
}

void TestStandinRequestLog::phoneInTheActionsName_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("digits");
    QTest::newRow("digits alone") << "app_user/13612340000"
                                  << "13612340000";
    QTest::newRow("underscores between the groups") << "app_user/137_1111_0050"
                                                    << "13711110050";
    QTest::newRow("0086, in the module's name") << "app_0086_137_1111_0051/info"
                                                << "13711110051";
}

// An action's name is the client's to choose: a phone in it is hidden too.
void TestStandinRequestLog::phoneInTheActionsName()
{
    QFETCH(QString, action);
    QFETCH(QString, digits);
    const QByteArray body = QJsonDocument::fromVariant(QVariantMap{{"car_type", "平板车"}}).toJson();
    const auto [line, journal] = loggedAndJournaled(action, "application/json", body);
    QVERIFY2(line.contains(QStringLiteral("app_")) && line.contains(QStringLiteral("平板车")), qPrintable(line));
    for (const QString &logged : {line, journal})
        QVERIFY2(!searchable(logged).contains(digits), qPrintable(logged));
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

void TestStandinRequestLog::hugeTextIsCutBeforeItIsRead_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QString>("shown"); // what the log and the journal show of the text
    QTest::addColumn<bool>("cut");      // the line cut, with the length of the request as sent
    QTest::newRow("30 MB of phones under a key of no meaning")
        << QVariantMap{{"note", QStringLiteral("13711112222 ").repeated(2'500'000)}} << "{\"note\":\"*** *** ***"
        << true;
    // One unit on, the log's and the journal's cuts each fall behind 10 of a phone's 11 digits.
    QTest::newRow("a megabyte of phones, cut within one")
        << QVariantMap{{"note", "备" + QStringLiteral("13711112222 ").repeated(100'000)}} << "{\"note\":\"备*** *** ***"
        << true;
    QTest::newRow("a remark of 10 million characters") << QVariantMap{{"car_remark", QString(10'000'000, u'备')}}
                                                       << "{\"car_remark\":\"(at least 65536 characters)\"" << false;
}

// A text of megabytes (which the action refuses) is cut before its numbers are looked for or its characters
// counted: the line tells the length of the request as it came, and of a free text how far it was counted.
void TestStandinRequestLog::hugeTextIsCutBeforeItIsRead()
{
    QFETCH(QVariantMap, fields);
    QFETCH(QString, shown);
    QFETCH(bool, cut);
    const QByteArray body = QJsonDocument::fromVariant(fields).toJson(QJsonDocument::Compact);
    const auto [line, journal]
        = loggedAndJournaled(QStringLiteral("app_message/send_car_bill"), "application/json", body);
    const QVariant journaled = QJsonDocument::fromJson(journal.toUtf8()).toVariant().toMap().value("fields");
    const QString fieldsInJournal
        = journaled.typeId() == QMetaType::QString
              ? journaled.toString()
              : QString::fromUtf8(QJsonDocument::fromVariant(journaled).toJson(QJsonDocument::Compact));
    const QString logged = line.mid(line.indexOf(u'{'));
    for (const QString &text : {logged, fieldsInJournal}) {
        QVERIFY2(text.startsWith(shown), qPrintable(text.left(120)));
        QCOMPARE(text.endsWith(QStringLiteral("(%1 bytes in all)").arg(body.size())), cut);
        // Nor the first 10 digits a cut may leave of one.
        QVERIFY2(!searchable(text).contains(QStringLiteral("1371111222")), qPrintable(text.right(120)));
    }
}

void TestStandinRequestLog::journalCutsTheListOfParts_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<bool>("whole");
    QTest::newRow("nine parts, listed whole") << 9 << true;
    QTest::newRow("493,387 empty parts, cut") << 493'387 << false;
}

// The journal lists each file part of a request (field, name, type, size) up to 64 KB; a request of half a million
// empty parts (33 MB, which the action refuses) is journaled cut there with their number, not 30 MB each time it
// comes.
void TestStandinRequestLog::journalCutsTheListOfParts()
{
    QFETCH(int, parts);
    QFETCH(bool, whole);
    const QByteArray body
        = testphotos::formBody({{"car_type", "平板车"}}, QList<testphotos::Part>(parts, {"", "", ""}));
    QVERIFY(body.size() <= 32 * 1024 * 1024);
    const auto [line, journal]
        = loggedAndJournaled(QStringLiteral("app_user/io_upload_img"), "multipart/form-data; boundary=b", body);
    const QVariant files = QJsonDocument::fromJson(journal.toUtf8()).toVariant().toMap().value("files");
    const QVariantMap emptyPart{{"content_type", ""}, {"field", "file"}, {"file_name", ""}, {"size", 0}};
    if (whole) {
        QCOMPARE(files.toList(), QVariantList(parts, emptyPart));
        return;
    }
    const QString cut = files.toString();
    QVERIFY2(cut.toUtf8().size() < 64 * 1024 + 64, qPrintable(QString::number(journal.size())));
    QVERIFY2(
        cut.startsWith(QString::fromUtf8(
            QJsonDocument::fromVariant(QVariantList{emptyPart, emptyPart}).toJson(QJsonDocument::Compact).chopped(1))),
        qPrintable(cut.left(120)));
    QVERIFY2(cut.endsWith(QStringLiteral("(%1 parts in all)").arg(parts)), qPrintable(cut.right(80)));
}

void TestStandinRequestLog::cutTextHidesTheNumberItMayEndIn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QString>("shown");
    QTest::newRow("10 of a phone's 11 digits") << "电话1371111222" << true << "电话***";
    QTest::newRow("10 of a phone's digits in groups") << "电话 137-1111-222" << true << "电话 ***";
    QTest::newRow("17 of an identity number's 18 digits") << "证号33010619850312771" << true << "证号***";
    QTest::newRow("the first digit of a phone") << "电话：1" << true << "电话：***";
    QTest::newRow("a whole phone, then 5 digits of the next") << "13711110000 13711" << true << "*** ***";
    // A letter behind the digits ends them within the text; a whole text ends where it ends.
    QTest::newRow("a letter behind 10 digits") << "电话1371111222号" << true << "电话1371111222号";
    QTest::newRow("10 digits of a whole text") << "电话1371111222" << false << "电话1371111222";
}

// The digits a cut text ends with are hidden when they could begin a phone or an identity number past the cut: no
// more than the cut leaves of one shows.
void TestStandinRequestLog::cutTextHidesTheNumberItMayEndIn()
{
    QFETCH(QString, text);
    QFETCH(bool, cut);
    QFETCH(QString, shown);
    QCOMPARE(standin::numbersHidden(text, cut ? standin::TextEnd::Cut : standin::TextEnd::Whole), shown);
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
    for (const QString &secret :
         phones() + QStringList{"王五", "李四", "顺通物流", "文三路", "张建国", "赵铁柱", "古墩路"})
        QVERIFY2(!everything.contains(secret), qPrintable(secret));
}

LUMETRA_TEST_MAIN(TestStandinRequestLog)
#include "tst_requestlog.moc"
