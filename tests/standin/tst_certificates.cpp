// Certificates in the stand-in: the demo driver's seeded records, an upload of each kind (its fields, its photos
// judged by content whatever their names and types) with the record it leaves, and the refusals.
#include "StandinClient.h"
#include "TestPhotos.h"
#include "harness/TestMain.h"
#include "standin/Server.h"
#include "standin/UploadStore.h"

namespace {

// Lists one user's certificate records; the reply map holds them under list, beside a setup entry.
const QString kList = QStringLiteral("app_user/io_get_user_qulification");
// Uploads go through postRaw with the full path, because the body is a multipart form built here
// rather than JSON fields.
const QString kUpload = QStringLiteral("/index.php/api/app_user/io_qulification_user");

using testphotos::formBody;
using testphotos::Part;

// Takes the record maps from result.list; a reply without that map gives an empty list.
QList<QVariantMap> recordsOf(const HttpResult &reply)
{
    QList<QVariantMap> records;
    for (const QVariant &record : reply.result().toMap().value("list").toList())
        records << record.toMap();
    return records;
}

} // namespace

// Registers Part so that lists of photo parts can sit in QTest data columns.
Q_DECLARE_METATYPE(testphotos::Part)

class TestCertificates : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void demoDriverIsSeeded();
    void uploadLeavesARecordInReview_data();
    void uploadLeavesARecordInReview();
    void headPhotoSetsTheProfilesVehicle();
    void reuploadReplacesTheRecord();
    void uploadRefusals_data();
    void uploadRefusals();
    void recordsBelongToTheirUser();

private:
    // Names a driver by user_no with user_type 1; fields in more are merged over these, so they
    // can override user_type, as the stranger case does.
    QVariantMap user(const QString &userNo, const QVariantMap &more = {}) const
    {
        QVariantMap fields{{"user_no", userNo}, {"user_type", "1"}};
        fields.insert(more);
        return fields;
    }
    // The header declares boundary b for the body that formBody builds from the fields and parts.
    HttpResult upload(const QVariantMap &fields, const QList<Part> &parts)
    {
        return m_client->postRaw(kUpload, "multipart/form-data; boundary=b", formBody(fields, parts));
    }
    // Records of a user in the order the list action returns them.
    QList<QVariantMap> records(const QString &userNo) { return recordsOf(m_client->postJson(kList, user(userNo))); }

    // Held through pointers so that init builds a fresh server and client for each test and
    // cleanup drops them, so no upload from one test is seen by the next.
    std::unique_ptr<standin::Server> m_server;
    std::unique_ptr<StandinClient> m_client;
    // The demo driver's user_no, read from its login reply; the driver starts with two seeded
    // records.
    QString m_driver;
    QString m_fresh; // a driver without certificates
};

void TestCertificates::init()
{
    m_server = std::make_unique<standin::Server>();
    m_server->seedDemo();
    QVERIFY(m_server->start());
    m_client = std::make_unique<StandinClient>(m_server->baseUrl());
    // The user_no comes from logging in with the seeded phone and password; an empty value means
    // the login failed, and the check below catches it.
    m_driver = m_client
                   ->postJson("app_login/io_user_login",
                              {{"c_no", "c01"}, {"user_logid", "13800000001"}, {"password", "driver2026"}})
                   .result()
                   .toMap()
                   .value("user_no")
                   .toString();
    m_fresh = m_server->createUser({{"user_logid", "13700000051"}, {"user_type", "1"}}, "driver-pass");
    QVERIFY(!m_driver.isEmpty() && !m_fresh.isEmpty());
}

void TestCertificates::cleanup()
{
    // The client is released before the server it points at.
    m_client.reset();
    m_server.reset();
}

void TestCertificates::demoDriverIsSeeded()
{
    const HttpResult reply = m_client->postJson(kList, user(m_driver));
    QCOMPARE(reply.code(), 1);
    // A successful list has code 1 and an empty map as setup.
    QCOMPARE(reply.result().toMap().value("setup"), QVariant(QVariantMap()));
    const QList<QVariantMap> list = recordsOf(reply);
    // Exactly two records: the approved identity card first, then the driving licence still in
    // review.
    QCOMPARE(list.size(), 2);
    QCOMPARE(list[0].value("cert_name").toString(), QStringLiteral("identity"));
    QCOMPARE(list[0].value("status").toString(), QStringLiteral("已通过"));
    QCOMPARE(list[0].value("card_name").toString(), QStringLiteral("张建国"));
    QCOMPARE(list[1].value("cert_name").toString(), QStringLiteral("driver_licence"));
    QCOMPARE(list[1].value("status").toString(), QStringLiteral("审核中"));
    for (const QVariantMap &record : list) {
        // keys() of a QVariantMap come sorted, so this pins every record to exactly these five
        // fields and no others.
        QCOMPARE(record.keys(), (QStringList{"card_name", "card_no", "cert_name", "img", "status"}));
        QVERIFY(!record.value("card_no").toString().isEmpty());
        // The image is fetched by the path of its URL, and the served bytes must pass the server's
        // own photo check.
        const HttpResult image = m_client->get(QUrl(record.value("img").toString()).path());
        QCOMPARE(image.status, 200);
        QVERIFY(standin::UploadStore::isPhoto(image.body));
    }
    // The created user starts with no records, which the upload and refusal tests rely on.
    QVERIFY(records(m_fresh).isEmpty());
}

void TestCertificates::uploadLeavesARecordInReview_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QList<Part>>("parts");
    QTest::addColumn<QString>("certName");
    QTest::addColumn<QString>("cardName");
    QTest::addColumn<QString>("cardNo");
    // Each row gives the fields, the parts sent, and the cert_name, card_name and card_no that the
    // single record must then show; empty strings stand for fields the kind does not take.
    const QByteArray png = testphotos::png();
    const QByteArray jpeg = testphotos::jpeg();
    // The name with quote and SQL text must come back exactly as sent; a content type with an
    // extra /file is still accepted.
    QTest::newRow("identity card, PNG as image/png/file")
        << QVariantMap{{"cust_cert_id", "1"},
                       {"type", "身份证"},
                       {"card_name", "王'; DROP TABLE certificates; --"},
                       {"card_no", "11010519491231002X"}}
        << QList<Part>{{"file.png", "image/png/file", png}} << "identity"
        << "王'; DROP TABLE certificates; --"
        << "11010519491231002X";
    // The first photo is a JPEG whose name and type say png; the stored image is compared with
    // this first part.
    QTest::newRow("driving licence, two photos, a JPEG named .png")
        << QVariantMap{{"cust_cert_id", "2"}, {"type", "驾驶证"}, {"card_no", "110105194912310021"}}
        << QList<Part>{{"file.png", "image/jpg/file", jpeg}, {"file.png", "image/png", png}} << "driver_licence"
        << ""
        << "110105194912310021";
    // Nine photos are the most one upload takes; ten are refused further down.
    QTest::newRow("vehicle licence, the nine photos a page sends at most")
        << QVariantMap{{"cust_cert_id", "3"}, {"type", "行驶证"}} << QList<Part>(9, {"feedback.png", "image/png", png})
        << "car_licence"
        << ""
        << "";
    QTest::newRow("vehicle licence, no card fields, plain image/jpg")
        << QVariantMap{{"cust_cert_id", "3"}, {"type", "行驶证"}} << QList<Part>{{"feedback.jpg", "image/jpg", jpeg}}
        << "car_licence"
        << ""
        << "";
    // A file name that climbs out of its folder and a text/html type are both disregarded: the
    // photo is judged by its bytes and stored under a name of the server's own.
    QTest::newRow("head photo with a plate, a name that leads elsewhere")
        << QVariantMap{{"cust_cert_id", "4"}, {"type", "车头照"}, {"card_no", "浙A·12345"}}
        << QList<Part>{{"../../etc/feedback.png", "text/html", png}} << "car"
        << ""
        << "浙A·12345";
}

void TestCertificates::uploadLeavesARecordInReview()
{
    QFETCH(QVariantMap, fields);
    QFETCH(QList<Part>, parts);
    QFETCH(QString, certName);
    QFETCH(QString, cardName);
    QFETCH(QString, cardNo);
    // The row's fields, sent as the fresh driver.
    fields.insert(user(m_fresh));
    const HttpResult reply = upload(fields, parts);
    QCOMPARE(reply.code(), 1);
    const QList<QVariantMap> list = records(m_fresh);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].value("cert_name").toString(), certName);
    QCOMPARE(list[0].value("card_name").toString(), cardName);
    QCOMPARE(list[0].value("card_no").toString(), cardNo);
    QCOMPARE(list[0].value("status").toString(), QStringLiteral("审核中"));
    const QUrl img(list[0].value("img").toString());
    // The stored path keeps nothing of the file name that was sent.
    QVERIFY(!img.path().contains("file") && !img.path().contains("feedback") && !img.path().contains("etc"));
    // The served bytes equal the first part's data unchanged.
    QCOMPARE(m_client->get(img.path()).body, parts.first().data);
    // A second upload of the kind replaces the first.
    QCOMPARE(upload(fields, parts).code(), 1);
    QCOMPARE(records(m_fresh).size(), 1);
    // Another user's uploads leave the demo driver's two records as they were.
    QCOMPARE(records(m_driver).size(), 2);
}

void TestCertificates::headPhotoSetsTheProfilesVehicle()
{
    // cust_cert_id 4 is the head photo kind, and it carries the plate as card_no.
    QCOMPARE(upload(user(m_driver, {{"cust_cert_id", "4"}, {"type", "车头照"}, {"card_no", "浙A·77777"}}),
                    {{"feedback.png", "image/png/file", testphotos::png()}})
                 .code(),
             1);
    // After the head photo, the profile's branch_company shows the new plate and the same image
    // URL as the new record.
    const QVariantMap company
        = m_client->postJson("app_user/io_user_info", user(m_driver)).result().toMap().value("branch_company").toMap();
    QCOMPARE(company.value("car_no").toString(), QStringLiteral("浙A·77777"));
    const QList<QVariantMap> list = records(m_driver);
    // The head photo is added as a third record, after the two seeded ones.
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.last().value("cert_name").toString(), QStringLiteral("car"));
    QCOMPARE(company.value("car_img").toString(), list.last().value("img").toString());
}

// The approved identity card uploaded again: the new name, number and photo, back in review.
void TestCertificates::reuploadReplacesTheRecord()
{
    // The first record is the seeded identity card, approved before this upload.
    const QVariantMap before = records(m_driver).first();
    QCOMPARE(before.value("status").toString(), QStringLiteral("已通过"));
    const QVariantMap identity{
        {"cust_cert_id", "1"}, {"type", "身份证"}, {"card_name", "张建军"}, {"card_no", "11010519491231002X"}};
    const HttpResult reply = upload(user(m_driver, identity), {{"file.jpg", "image/jpg/file", testphotos::jpeg()}});
    QCOMPARE(reply.code(), 1);
    // A success answers with a message text as its result.
    QCOMPARE(reply.result().toString(), QStringLiteral("上传成功"));
    const QList<QVariantMap> after = records(m_driver);
    // Still two records: the identity card is replaced in its first position, not appended.
    QCOMPARE(after.size(), 2);
    QCOMPARE(after.first().value("cert_name").toString(), QStringLiteral("identity"));
    QCOMPARE(after.first().value("card_name").toString(), QStringLiteral("张建军"));
    QCOMPARE(after.first().value("card_no").toString(), QStringLiteral("11010519491231002X"));
    QCOMPARE(after.first().value("status").toString(), QStringLiteral("审核中"));
    // The record gets a new image URL, and its bytes are the JPEG just sent.
    QVERIFY(after.first().value("img") != before.value("img"));
    QCOMPARE(m_client->get(QUrl(after.first().value("img").toString()).path()).body, testphotos::jpeg());
}

void TestCertificates::uploadRefusals_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QList<Part>>("parts");
    QTest::addColumn<QString>("message");
    const QList<Part> photo{{"file.png", "image/png/file", testphotos::png()}};
    const QVariantMap identity{{"cust_cert_id", "1"}, {"card_name", "张建国"}, {"card_no", "330106198503127715"}};
    // Kind 5 lies outside the ids 1 to 4 used for uploads above, and a missing kind gets the same
    // refusal.
    QTest::newRow("unknown kind") << QVariantMap{{"cust_cert_id", "5"}, {"card_no", "1"}} << photo << "证件类型有误";
    QTest::newRow("no kind") << QVariantMap{{"card_no", "1"}} << photo << "证件类型有误";
    // Identity cards need a name as well as a number, the head photo needs its plate, and an empty
    // number counts as missing.
    QTest::newRow("identity card without a name")
        << QVariantMap{{"cust_cert_id", "1"}, {"card_no", "330106198503127715"}} << photo << "请补全证件信息";
    QTest::newRow("head photo without a plate") << QVariantMap{{"cust_cert_id", "4"}} << photo << "请补全证件信息";
    QTest::newRow("driving licence with an empty number")
        << QVariantMap{{"cust_cert_id", "2"}, {"card_no", ""}} << photo << "请补全证件信息";
    // The fourth Part value names the form field; a photo under any field name other than file is
    // not seen, so it gets the same message as no photo at all.
    QTest::newRow("no part named file") << identity << QList<Part>{{"a.png", "image/png", testphotos::png(), "photo"}}
                                        << "请选择要上传的图片";
    QTest::newRow("no photo at all") << identity << QList<Part>{} << "请选择要上传的图片";
    // A valid PNG signature followed by HTML counts as damaged, not as a wrong format, so the
    // content is checked past its header.
    QTest::newRow("a PNG header before a web page")
        << identity << QList<Part>{{"file.png", "image/png/file", testphotos::pngHeaderWithHtml()}}
        << "图片不完整或已损坏";
    // A complete GIF gets the unsupported-format message, which is separate from the damage
    // message.
    QTest::newRow("a GIF") << identity << QList<Part>{{"file.png", "image/png/file", testphotos::gif()}}
                           << "图片格式不支持";
    // One bad photo refuses the whole upload even after a good one; dropping the last 40 bytes
    // cuts the end off the JPEG.
    QTest::newRow("a good photo, then a JPEG cut short")
        << identity << QList<Part>{photo.first(), {"file.jpg", "image/jpg/file", testphotos::jpeg().chopped(40)}}
        << "图片不完整或已损坏";
    // Ten copies of the photo are one past the nine allowed.
    QTest::newRow("more photos than a page sends")
        << identity << QList<Part>(10, photo.first()) << "图片太多：每次最多9张";
    // The database would drop the mark and keep another name than the one sent.
    QTest::newRow("a name behind a byte-order mark") << QVariantMap{{"cust_cert_id", "1"},
                                                                    {"card_name", QStringLiteral("\uFEFF张建国")},
                                                                    {"card_no", "330106198503127715"}}
                                                     << photo << "姓名含有无效字符";
}

void TestCertificates::uploadRefusals()
{
    QFETCH(QVariantMap, fields);
    QFETCH(QList<Part>, parts);
    QFETCH(QString, message);
    fields.insert(user(m_fresh));
    const HttpResult reply = upload(fields, parts);
    QCOMPARE(reply.code(), 0);
    QCOMPARE(reply.result().toString(), message);
    // A refused upload must leave the fresh driver with no records.
    QVERIFY(records(m_fresh).isEmpty());
}

// Whoever user_no names is the owner: nobody's request changes another's records, a stranger is refused.
void TestCertificates::recordsBelongToTheirUser()
{
    const QList<Part> photo{{"file.png", "image/png/file", testphotos::png()}};
    const QVariantMap licence{{"cust_cert_id", "2"}, {"card_no", "110105194912310021"}};
    // The fresh user uploads a driving licence; the demo driver's licence must still be in review
    // and keep its own number.
    QCOMPARE(upload(user(m_fresh, licence), photo).code(), 1);
    QCOMPARE(records(m_driver)[1].value("status").toString(), QStringLiteral("审核中"));
    QCOMPARE(records(m_driver)[1].value("card_no").toString(), QStringLiteral("330106198503127715"));
    QCOMPARE(records(m_fresh).size(), 1);
    // Three strangers: an unknown user_no, the demo driver's number with user_type 2, and no
    // fields at all; each is refused both for uploading and for listing.
    for (const QVariantMap &stranger : {user("999999"), user(m_driver, {{"user_type", "2"}}), QVariantMap()}) {
        QVariantMap fields = stranger;
        fields.insert(licence);
        QCOMPARE(upload(fields, photo).code(), 0);
        QCOMPARE(m_client->postJson(kList, stranger).code(), 0);
    }
    // None of the refused uploads added a record to the demo driver.
    QCOMPARE(records(m_driver).size(), 2);
}

LUMETRA_TEST_MAIN(TestCertificates)
#include "tst_certificates.moc"
