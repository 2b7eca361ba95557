// Consultations as the demo driver meets them in the app: 我的咨询 from the 消息 tab, a thread with an older page
// pulled in and a message sent that shows at the bottom on the right; a goods offer's consult button opening his
// new thread about it, whose message then heads the list after a pull-down; the system messages.
#include "MessagesTesting.h"
#include "api/AppMessageService.h"
#include "api/AppWaybillService.h"
#include "app/AppDelegate.h"
#include "app/BaseTabBarController.h"
#include "common/Openers.h"
#include "harness/AppFlowFixture.h"
#include "harness/PagedListFixture.h"
#include "harness/TestMain.h"
#include "market/HuoyuanDetailViewController.h"
#include "messages/ConsultDetailRightTableViewCell.h"
#include "messages/ConsultDetailViewController.h"
#include "messages/FifthViewController.h"
#include "messages/MyConsultViewController.h"
#include "messages/SystemMessageViewController.h"

#include <QPushButton>

using namespace messagestest;

class TestConsultFlow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void driverConsults();

private:
    // Types `text` into the thread and sends it; true once the newest page came again with it at the bottom,
    // on the right.
    bool sendShowsAtTheBottom(ConsultDetailViewController *thread, const QString &text);
    // A goods offer the demo driver has no thread about.
    QString offerWithoutThread(const QList<MyConsultListModel> &threads);

    harness::AppFlowFixture m_app;
    standin::Server &m_server = m_app.server;
};

void TestConsultFlow::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    m_app.start();
}

void TestConsultFlow::cleanupTestCase() { m_app.stop(); }

bool TestConsultFlow::sendShowsAtTheBottom(ConsultDetailViewController *thread, const QString &text)
{
    const int pagesBefore = int(harness::requestsOf(m_server, QStringLiteral("app_message/get_consult_detail")).size());
    if (!harness::typeInto(thread->inputTextfield, text) || !harness::tap(thread->sendBtn))
        return false;
    if (!harness::waitForRequests(m_server, QStringLiteral("app_message/get_consult_detail"), pagesBefore + 1)
        || !waitForList(thread->tableview()))
        return false;
    kit::TableView *table = thread->tableview();
    const int last = table->numberOfRowsInSection(0) - 1;
    auto *cell = qobject_cast<ConsultDetailRightTableViewCell *>(table->cellForRowAtIndexPath({0, last}));
    return cell && cell->content() == text && harness::waitFor([table] { return !table->isMoving(); })
           && table->contentOffset().y() == table->maximumContentOffset().y() && harness::findByText(text);
}

QString TestConsultFlow::offerWithoutThread(const QList<MyConsultListModel> &threads)
{
    QVariantList offers;
    api::app_waybill::io_waybill_list(
        {}, [&](const ReplyEnvelope &reply) { offers = reply.resultList(); }, [](const RequestError &) {});
    harness::waitFor([&] { return !offers.isEmpty(); });
    for (const QVariant &offer : offers) {
        const QString orderNo = offer.toMap().value(QStringLiteral("order_no")).toString();
        if (std::none_of(threads.cbegin(), threads.cend(),
                         [&](const MyConsultListModel &thread) { return thread.order_no == orderNo; }))
            return orderNo;
    }
    return {};
}

void TestConsultFlow::driverConsults()
{
    QVERIFY(m_app.launch());

    // 我的咨询: his threads; the longest one, an older page pulled in above, a message sent.
    m_app.delegate->tabController->tapTab(3);
    QVERIFY(m_app.waitForShown<FifthViewController>());
    QVERIFY(harness::tapText(QStringLiteral("我的咨询")));
    auto *list = m_app.waitForShown<MyConsultViewController>();
    QVERIFY(list && waitForList(list->tableview()));
    QCOMPARE(list->dataArray().size(), 8);
    const QList<MyConsultListModel> threads = list->dataArray();
    QVERIFY(m_app.delegate->tabController->isTabBarHidden());
    int longest = 0;
    for (int i = 0; i < list->dataArray().size(); ++i)
        if (list->dataArray().at(i).num.toInt() > list->dataArray().at(longest).num.toInt())
            longest = i;
    QVERIFY(harness::tapRowShowing(list->tableview(), list->dataArray().at(longest).consult_content));
    auto *thread = m_app.waitForShown<ConsultDetailViewController>();
    QVERIFY(thread && waitForList(thread->tableview()));
    QCOMPARE(thread->dataArray().size(), 10);
    QTRY_VERIFY(!thread->tableview()->isMoving());
    harness::pullDown(thread->tableview());
    QVERIFY(harness::waitForRequests(m_server, QStringLiteral("app_message/get_consult_detail"), 2));
    QVERIFY(waitForList(thread->tableview()));
    QCOMPARE(thread->dataArray().size(), 20);
    QVERIFY(sendShowsAtTheBottom(thread, QStringLiteral("我明天早上八点到")));
    harness::saveScreenshot("consultflow", "thread_sent");
    QVERIFY(m_app.back());
    QVERIFY(m_app.back());

    // A goods offer's detail: its consult button opens his thread about it, empty until he writes.
    const QString orderNo = offerWithoutThread(threads);
    QVERIFY(!orderNo.isEmpty());
    auto detail = openers::openGoodsDetail(orderNo, true);
    QVERIFY(detail);
    m_app.shownScreen()->navigationController()->pushViewController(detail, false);
    auto *consult = qobject_cast<QPushButton *>(harness::findByName(QStringLiteral("consultButton")));
    QVERIFY(consult);
    QVERIFY(harness::waitFor([&] { return consult->isEnabled() && harness::noRequestPending(); }));
    QVERIFY(harness::tap(consult));
    auto *offerThread = m_app.waitForShown<ConsultDetailViewController>();
    QVERIFY(offerThread && waitForList(offerThread->tableview()));
    QCOMPARE(offerThread->consult_bill(), orderNo);
    QVERIFY(offerThread->dataArray().isEmpty());
    QVERIFY(sendShowsAtTheBottom(offerThread, QStringLiteral("这批货还在吗？")));
    QVERIFY(m_app.back());
    QVERIFY(m_app.back());

    // Back in the list (opened anew), a pull-down puts that thread first.
    QVERIFY(harness::tapText(QStringLiteral("我的咨询")));
    list = m_app.waitForShown<MyConsultViewController>();
    QVERIFY(list && waitForList(list->tableview()));
    harness::pullDown(list->tableview());
    QVERIFY(waitForList(list->tableview()));
    QCOMPARE(list->dataArray().size(), 9);
    QCOMPARE(list->dataArray().first().order_no, orderNo);
    QCOMPARE(list->dataArray().first().consult_content, QStringLiteral("这批货还在吗？"));
    harness::saveScreenshot("consultflow", "list_after_pull_down");
    QVERIFY(m_app.back());

    // The system messages.
    QVERIFY(harness::tapText(QStringLiteral("Karvo物流（系统消息）")));
    QVERIFY(m_app.waitForShown<SystemMessageViewController>());
    QVERIFY(harness::findByText(SystemMessageViewController::kWelcomeText));
    harness::saveScreenshot("consultflow", "system_messages");
    QVERIFY(m_app.back());
    QVERIFY(m_app.waitForShown<FifthViewController>());
    QVERIFY(!m_app.delegate->tabController->isTabBarHidden());
}

LUMETRA_TEST_MAIN(TestConsultFlow)
#include "tst_consultflow.moc"
