// Home tab actions of the stand-in: the recommended companies and one company's detail with its branches,
// every value a text (or null) as the screens read them.
#include "StandinClient.h"
#include "harness/TestMain.h"
#include "standin/Server.h"

class TestRecommend : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void detailSendsTexts();

private:
    // Each call builds a new client on the shared server's base URL.
    HttpResult post(const QString &action, const QVariantMap &fields)
    {
        return StandinClient(m_server.baseUrl()).postJson(action, fields);
    }

    // One server serves every test function, started and seeded once in initTestCase().
    standin::Server m_server;
};

void TestRecommend::initTestCase()
{
    QVERIFY(m_server.start());
    // The detail check relies on the seeded demo data, such as its 40 recommended companies.
    m_server.seedDemo();
}

void TestRecommend::detailSendsTexts()
{
    const QVariantList companies = post(QStringLiteral("app_recommend/io_recommend_list"), {}).result().toList();
    QCOMPARE(companies.size(), 40);
    const QString custId = companies.first().toMap().value("cust_id").toString();
    const HttpResult reply = post(QStringLiteral("app_recommend/io_recommend_detail"), {{"cust_id", custId}});
    QCOMPARE(reply.code(), 1);
    const QVariantMap company = reply.result().toMap().value("company").toMap();
    // QVariantMap keeps its keys sorted, so comparing against this alphabetical list checks the
    // exact set of keys, with none missing and none extra.
    QCOMPARE(company.keys(), (QStringList{"comment_count", "comment_score", "cust_content", "cust_logo", "cust_manager",
                                          "cust_mobile", "cust_name", "cust_regadd", "cust_tel"}));
    for (auto it = company.cbegin(); it != company.cend(); ++it)
        QVERIFY2(it->isNull() || it->typeId() == QMetaType::QString, qPrintable(it.key()));
    // The comment count is a text that holds a positive integer.
    QVERIFY(company.value("comment_count").toString().toInt() > 0);
    const QVariantList branches = reply.result().toMap().value("branch").toList();
    QVERIFY(!branches.isEmpty());
    for (const QVariant &branch : branches)
        for (const QVariant &value : branch.toMap())
            QVERIFY(value.isNull() || value.typeId() == QMetaType::QString);
}

LUMETRA_TEST_MAIN(TestRecommend)
#include "tst_recommend.moc"
