// The message centre as the demo driver meets it in the app: the 消息 tab's hub, his vehicle offers, the pushed
// offers in three states with a bid taken and a second one refused, an offer's goods orders and an order's
// detail, his self-found bids after a fix, and a notification of a newly pushed offer that opens the pager
// with that offer on top.
#include "MessagesTesting.h"
#include "app/AppDelegate.h"
#include "app/BaseTabBarController.h"
#include "common/PersonalWeightViewController.h"
#include "harness/AppFlowFixture.h"
#include "harness/TestMain.h"
#include "kit/controllers/PageViewController.h"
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
    PushGoodsViewController *currentPage(PublishViewController *pager) const
    {
        return static_cast<PushGoodsViewController *>(pager->pageVc->viewControllers().front().get());
    }

    harness::AppFlowFixture m_app;
    standin::Server &m_server = m_app.server;
};

void TestMessageFlow::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    m_app.start();
}

void TestMessageFlow::cleanupTestCase() { m_app.stop(); }

void TestMessageFlow::driverWalksTheMessageCentre()
{
    QVERIFY(m_app.launch());

    // 消息: the hub, then his vehicle offers with their tags.
    m_app.delegate->tabController->tapTab(3);
    auto *hub = m_app.waitForShown<FifthViewController>();
    QVERIFY(hub);
    QVERIFY(harness::tapText(QStringLiteral("我的发布")));
    auto *offers = m_app.waitForShown<MyPublishViewController>();
    QVERIFY(offers && waitForList(offers->tableview()));
    QCOMPARE(offers->dataArray().size(), 10);
    QVERIFY(harness::findByText(QStringLiteral("待审核")) && harness::findByText(QStringLiteral("新车源")));
    QVERIFY(m_app.back());

    // 推送货源: three pages; a bid taken, a second one on the same offer refused.
    QVERIFY(harness::tapText(QStringLiteral("推送货源")));
    auto *pager = m_app.waitForShown<PublishViewController>();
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
    auto *orders = m_app.waitForShown<PushGooodOrderBillsViewController>();
    QVERIFY(orders && waitForList(orders->tableview()));
    QVERIFY(!orders->dataArray().isEmpty());
    orders->didSelectRowAtIndexPath(orders->tableview(), {0, 0});
    QVERIFY(m_app.waitForShown<HuoyuanDetailViewController>());
    QVERIFY(harness::waitFor([] { return harness::noRequestPending(); }));
    QVERIFY(harness::findByText(orders->dataArray().first().receiver_address));
    QVERIFY(m_app.back());
    QVERIFY(m_app.back());
    QVERIFY(m_app.back());

    // 自寻货源 after a fix.
    QVERIFY(m_app.waitForShown<FifthViewController>());
    QVERIFY(harness::tapText(QStringLiteral("自寻货源")));
    auto *found = m_app.waitForShown<FoundGoodsViewController>();
    QVERIFY(found);
    QVERIFY(harness::waitFor([&] { return m_app.doubles.service->startCount() > 0; }));
    m_app.doubles.service->deliverFix(30.27, 120.15);
    QVERIFY(waitForList(found->tableview()));
    QCOMPARE(found->dataArray().size(), 8);
    QVERIFY(m_app.back());

    // A newly pushed offer, its notification tapped: the pager on top of the hub, the offer first.
    const QString tsNo = m_server.addDemoPushedOffer();
    m_app.push->tapNotification(
        {{QStringLiteral("aps"), QVariantMap{{QStringLiteral("alert"), QStringLiteral("新货源")}}}});
    auto *pushed = m_app.waitForShown<PublishViewController>();
    QVERIFY(pushed && waitForList(currentPage(pushed)->tableview()));
    QCOMPARE(currentPage(pushed)->dataArray().first().ts_no, tsNo);
    harness::saveScreenshot("messageflow", "notification_pager");
    QVERIFY(m_app.back());
    QVERIFY(m_app.waitForShown<FifthViewController>());
    QVERIFY(!m_app.delegate->tabController->isTabBarHidden());
}

LUMETRA_TEST_MAIN(TestMessageFlow)
#include "tst_messageflow.moc"
