// Consultations as the demo driver meets them in the app: 我的咨询 from the 消息 tab, a thread with an older page
// pulled in and a message sent that shows at the bottom on the right; a goods offer's consult button opening his
// new thread about it, whose message then heads the list after a pull-down; the system messages.
#include "MessagesTesting.h"
#include "api/AppMessageService.h"
#include "api/AppWaybillService.h"
#include "app/AppDelegate.h"
#include "app/AppScenes.h"
#include "app/BaseTabBarController.h"
#include "common/LoginState.h"
#include "common/Openers.h"
#include "harness/PagedListFixture.h"
#include "harness/TestMain.h"
#include "kit/controllers/Window.h"
#include "kit/core/UserDefaults.h"
#include "kit/device/Device.h"
#include "kit/testing/ApplicationDouble.h"
#include "kit/testing/MapManagerDouble.h"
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
    kit::ViewController *shownScreen() const;
    template<class Screen>
    Screen *waitForShown()
    {
        harness::waitFor([this] { return qobject_cast<Screen *>(shownScreen()) != nullptr; });
        return qobject_cast<Screen *>(shownScreen());
    }
    void back();
    // Types `text` into the thread and sends it; true once the newest page came again with it at the bottom,
    // on the right.
    bool sendShowsAtTheBottom(ConsultDetailViewController *thread, const QString &text);
    // A goods offer the demo driver has no thread about.
    QString offerWithoutThread(const QList<MyConsultListModel> &threads);

    harness::ScreenFixture m_fixture;
    standin::Server &m_server = m_fixture.server;
    harness::PositionDoubles m_doubles;
    std::shared_ptr<AppDelegate> m_delegate;
    std::unique_ptr<harness::TestWindow> m_window;
};

void TestConsultFlow::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    m_fixture.start({harness::kDemoDriver.userNo});
    m_server.seedDemo();
    registerAppScenes();
}

void TestConsultFlow::cleanupTestCase()
{
    m_delegate.reset();
    m_window.reset();
    harness::settleScreens();
    kit::Device::reset();
    m_fixture.stop();
}

kit::ViewController *TestConsultFlow::shownScreen() const
{
    auto *navigation = qobject_cast<kit::NavigationController *>(m_delegate->tabController->selectedViewController());
    return navigation ? navigation->topViewController() : nullptr;
}

void TestConsultFlow::back()
{
    shownScreen()->navigationController()->popViewControllerAnimated(false);
    QVERIFY(harness::waitFor([] { return harness::noRequestPending(); }));
}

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
    m_doubles.install();
    auto application = std::make_shared<kit::ApplicationDouble>();
    kit::Device::install<kit::Application>(application);
    kit::Device::install<kit::MapManager>(std::make_shared<kit::MapManagerDouble>());
    kit::UserDefaults::standard().setObject(QStringLiteral("1"), LoginState::kFirst);
    harness::logIn();
    m_window = std::make_unique<harness::TestWindow>();
    m_delegate = std::make_shared<AppDelegate>();
    m_delegate->window = m_window->window();
    application->setDelegate(m_delegate);
    QVERIFY(m_delegate->didFinishLaunchingWithOptions({}));
    QVERIFY(m_delegate->tabController);

    // 我的咨询: his threads; the longest one, an older page pulled in above, a message sent.
    m_delegate->tabController->tapTab(3);
    QVERIFY(waitForShown<FifthViewController>());
    QVERIFY(harness::tapText(QStringLiteral("我的咨询")));
    auto *list = waitForShown<MyConsultViewController>();
    QVERIFY(list && waitForList(list->tableview()));
    QCOMPARE(list->dataArray().size(), 8);
    const QList<MyConsultListModel> threads = list->dataArray();
    QVERIFY(m_delegate->tabController->isTabBarHidden());
    int longest = 0;
    for (int i = 0; i < list->dataArray().size(); ++i)
        if (list->dataArray().at(i).num.toInt() > list->dataArray().at(longest).num.toInt())
            longest = i;
    QVERIFY(harness::tapRowShowing(list->tableview(), list->dataArray().at(longest).consult_content));
    auto *thread = waitForShown<ConsultDetailViewController>();
    QVERIFY(thread && waitForList(thread->tableview()));
    QCOMPARE(thread->dataArray().size(), 10);
    QTRY_VERIFY(!thread->tableview()->isMoving());
    harness::pullDown(thread->tableview());
    QVERIFY(harness::waitForRequests(m_server, QStringLiteral("app_message/get_consult_detail"), 2));
    QVERIFY(waitForList(thread->tableview()));
    QCOMPARE(thread->dataArray().size(), 20);
    QVERIFY(sendShowsAtTheBottom(thread, QStringLiteral("我明天早上八点到")));
    harness::saveScreenshot("consultflow", "thread_sent");
    back();
    back();

    // A goods offer's detail: its consult button opens his thread about it, empty until he writes.
    const QString orderNo = offerWithoutThread(threads);
    QVERIFY(!orderNo.isEmpty());
    auto detail = openers::openGoodsDetail(orderNo, true);
    QVERIFY(detail);
    shownScreen()->navigationController()->pushViewController(detail, false);
    auto *consult = qobject_cast<QPushButton *>(harness::findByName(QStringLiteral("consultButton")));
    QVERIFY(consult);
    QVERIFY(harness::waitFor([&] { return consult->isEnabled() && harness::noRequestPending(); }));
    QVERIFY(harness::tap(consult));
    auto *offerThread = waitForShown<ConsultDetailViewController>();
    QVERIFY(offerThread && waitForList(offerThread->tableview()));
    QCOMPARE(offerThread->consult_bill(), orderNo);
    QVERIFY(offerThread->dataArray().isEmpty());
    QVERIFY(sendShowsAtTheBottom(offerThread, QStringLiteral("这批货还在吗？")));
    back();
    back();

    // Back in the list (opened anew), a pull-down puts that thread first.
    QVERIFY(harness::tapText(QStringLiteral("我的咨询")));
    list = waitForShown<MyConsultViewController>();
    QVERIFY(list && waitForList(list->tableview()));
    harness::pullDown(list->tableview());
    QVERIFY(waitForList(list->tableview()));
    QCOMPARE(list->dataArray().size(), 9);
    QCOMPARE(list->dataArray().first().order_no, orderNo);
    QCOMPARE(list->dataArray().first().consult_content, QStringLiteral("这批货还在吗？"));
    harness::saveScreenshot("consultflow", "list_after_pull_down");
    back();

    // The system messages.
    QVERIFY(harness::tapText(QStringLiteral("Karvo物流（系统消息）")));
    QVERIFY(waitForShown<SystemMessageViewController>());
    QVERIFY(harness::findByText(SystemMessageViewController::kWelcomeText));
    harness::saveScreenshot("consultflow", "system_messages");
    back();
    QVERIFY(waitForShown<FifthViewController>());
    QVERIFY(!m_delegate->tabController->isTabBarHidden());
}

LUMETRA_TEST_MAIN(TestConsultFlow)
#include "tst_consultflow.moc"
