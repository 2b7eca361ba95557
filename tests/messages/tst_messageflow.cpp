// The message centre as the demo driver meets it in the app: the 消息 tab's hub, his vehicle offers, the pushed
// offers in three states with a bid taken and a second one refused, an offer's goods orders and an order's
// detail, his self-found bids after a fix, and a notification of a newly pushed offer that opens the pager
// with that offer on top.
#include "MessagesTesting.h"
#include "app/AppDelegate.h"
#include "app/AppScenes.h"
#include "app/BaseTabBarController.h"
#include "common/LoginState.h"
#include "common/PersonalWeightViewController.h"
#include "harness/TestMain.h"
#include "kit/controllers/PageViewController.h"
#include "kit/controllers/Window.h"
#include "kit/core/UserDefaults.h"
#include "kit/device/Device.h"
#include "kit/testing/ApplicationDouble.h"
#include "kit/testing/MapManagerDouble.h"
#include "kit/testing/PushServiceDouble.h"
#include "market/HuoyuanDetailViewController.h"
#include "messages/FifthViewController.h"
#include "messages/FoundGoodsViewController.h"
#include "messages/MyPublishViewController.h"
#include "messages/PublishViewController.h"
#include "messages/PushDaiodudanTableViewCell.h"
#include "messages/PushGoodsViewController.h"
#include "messages/PushGooodOrderBillsViewController.h"

#include <QPushButton>

using namespace messagestest;

class TestMessageFlow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void driverWalksTheMessageCentre();

private:
    kit::ViewController *shownScreen() const;
    template<class Screen>
    Screen *waitForShown()
    {
        harness::waitFor([this] { return qobject_cast<Screen *>(shownScreen()) != nullptr; });
        return qobject_cast<Screen *>(shownScreen());
    }
    PushGoodsViewController *currentPage(PublishViewController *pager) const
    {
        return static_cast<PushGoodsViewController *>(pager->pageVc->viewControllers().front().get());
    }
    void back();

    harness::ScreenFixture m_fixture;
    standin::Server &m_server = m_fixture.server;
    harness::PositionDoubles m_doubles;
    std::shared_ptr<kit::PushServiceDouble> m_push = std::make_shared<kit::PushServiceDouble>();
    std::shared_ptr<AppDelegate> m_delegate;
    std::unique_ptr<harness::TestWindow> m_window;
};

void TestMessageFlow::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    m_fixture.start({harness::kDemoDriver.userNo});
    m_server.seedDemo();
    registerAppScenes();
}

void TestMessageFlow::cleanupTestCase()
{
    m_delegate.reset();
    m_window.reset();
    harness::settleScreens();
    kit::Device::reset();
    m_fixture.stop();
}

kit::ViewController *TestMessageFlow::shownScreen() const
{
    auto *navigation = qobject_cast<kit::NavigationController *>(m_delegate->tabController->selectedViewController());
    return navigation ? navigation->topViewController() : nullptr;
}

void TestMessageFlow::back()
{
    shownScreen()->navigationController()->popViewControllerAnimated(false);
    QVERIFY(harness::waitFor([] { return harness::noRequestPending(); }));
}

void TestMessageFlow::driverWalksTheMessageCentre()
{
    m_doubles.install();
    kit::Device::install<kit::PushService>(m_push);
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

    // 消息: the hub, then his vehicle offers with their tags.
    m_delegate->tabController->tapTab(3);
    auto *hub = waitForShown<FifthViewController>();
    QVERIFY(hub);
    QVERIFY(harness::tapText(QStringLiteral("我的发布")));
    auto *offers = waitForShown<MyPublishViewController>();
    QVERIFY(offers && waitForList(offers->tableview()));
    QCOMPARE(offers->dataArray().size(), 10);
    QVERIFY(harness::findByText(QStringLiteral("待审核")) && harness::findByText(QStringLiteral("新车源")));
    back();

    // 推送货源: three pages; a bid taken, a second one on the same offer refused.
    QVERIFY(harness::tapText(QStringLiteral("推送货源")));
    auto *pager = waitForShown<PublishViewController>();
    QVERIFY(pager && waitForList(currentPage(pager)->tableview()));
    for (const char *button : {"BiddingBtn", "FinishedBtn", "NoBiddingBtn"}) {
        QVERIFY(harness::tapName(QLatin1String(button)));
        QVERIFY(harness::waitFor([&] { return !pager->pageVc->isTransitioning(); }));
        QVERIFY(waitForList(currentPage(pager)->tableview()));
        QVERIFY(!currentPage(pager)->dataArray().isEmpty());
    }
    const auto bid = [&](const QString &price) {
        auto *cell
            = static_cast<PushDaiodudanTableViewCell *>(currentPage(pager)->tableview()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(cell && harness::tap(cell->biddingBtn));
        pager->biddingVC->inputTextfield->setText(price);
        pager->biddingVC->confirmClick();
    };
    bid(QStringLiteral("880"));
    QVERIFY(harness::waitFor([] { return harness::toasts().contains(QStringLiteral("货源竞价成功")); }));
    bid(QStringLiteral("900"));
    QCOMPARE(harness::waitForAlertMessage(), QStringLiteral("您已对该货源竞价，请勿重复竞价"));
    harness::closeAlert();

    // An offer's goods orders, and an order's detail.
    currentPage(pager)->didSelectRowAtIndexPath(currentPage(pager)->tableview(), {0, 0});
    auto *orders = waitForShown<PushGooodOrderBillsViewController>();
    QVERIFY(orders && waitForList(orders->tableview()));
    QVERIFY(!orders->dataArray().isEmpty());
    orders->didSelectRowAtIndexPath(orders->tableview(), {0, 0});
    QVERIFY(waitForShown<HuoyuanDetailViewController>());
    QVERIFY(harness::waitFor([] { return harness::noRequestPending(); }));
    QVERIFY(harness::findByText(orders->dataArray().first().receiver_address));
    back();
    back();
    back();

    // 自寻货源 after a fix.
    QVERIFY(waitForShown<FifthViewController>());
    QVERIFY(harness::tapText(QStringLiteral("自寻货源")));
    auto *found = waitForShown<FoundGoodsViewController>();
    QVERIFY(found);
    QVERIFY(harness::waitFor([&] { return m_doubles.service->startCount() > 0; }));
    m_doubles.service->deliverFix(30.27, 120.15);
    QVERIFY(waitForList(found->tableview()));
    QCOMPARE(found->dataArray().size(), 8);
    back();

    // A newly pushed offer, its notification tapped: the pager on top of the hub, the offer first.
    const QString tsNo = m_server.addDemoPushedOffer();
    m_push->tapNotification(
        {{QStringLiteral("aps"), QVariantMap{{QStringLiteral("alert"), QStringLiteral("新货源")}}}});
    auto *pushed = waitForShown<PublishViewController>();
    QVERIFY(pushed && waitForList(currentPage(pushed)->tableview()));
    QCOMPARE(currentPage(pushed)->dataArray().first().ts_no, tsNo);
    harness::saveScreenshot("messageflow", "notification_pager");
    back();
    QVERIFY(waitForShown<FifthViewController>());
    QVERIFY(!m_delegate->tabController->isTabBarHidden());
}

LUMETRA_TEST_MAIN(TestMessageFlow)
#include "tst_messageflow.moc"
