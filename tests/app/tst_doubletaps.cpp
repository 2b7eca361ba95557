// Two taps in quick succession, with the animations at their real speed and the service answering fast (the second
// tap after the answer) or slow (before it): a tap that pushes opens one screen, back pops one, and a state-changing
// button acts once and tells its outcome once, then takes taps again. Each row checks the requests sent, the navigation
// stack and the messages shown.
#include "app/AppScenes.h"
#include "common/BaseViewController.h"
#include "common/DetailInfoViewController.h"
#include "common/PersonalWeightViewController.h"
#include "harness/Harness.h"
#include "harness/Login.h"
#include "harness/PositionDoubles.h"
#include "harness/ScreenFixture.h"
#include "harness/TestMain.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/PageViewController.h"
#include "kit/controllers/Storyboard.h"
#include "kit/controllers/TabBarController.h"
#include "kit/controllers/Toast.h"
#include "kit/core/UserDefaults.h"
#include "kit/device/Device.h"
#include "kit/testing/CameraDouble.h"
#include "kit/views/ImageView.h"
#include "kit/views/Label.h"
#include "kit/views/PickerView.h"
#include "kit/views/TableView.h"
#include "market/HuoyuanDetailViewController.h"
#include "me/MyIdentificationViewController.h"
#include "me/NameIdentificationViewController.h"
#include "messages/FifthViewController.h"
#include "messages/PublishViewController.h"
#include "messages/PushDaiodudanTableViewCell.h"
#include "messages/PushGoodsViewController.h"
#include "publish/PublishCarViewController.h"
#include "publish/PublishSelectAddressViewController.h"
#include "publish/PublishSelectTimeViewController.h"
#include "waybill/DaiyunshuTableViewCell.h"
#include "waybill/DaiyunshuViewController.h"
#include "waybill/SecondViewController.h"

#include <QPushButton>
#include <QTest>

using standin::ScriptedReply;

namespace {

enum class Scene {
    BackOnThree,
    HubRow,
    Publish,
    Delete,
    Certification,
    PushedBid,
    GoodsBid,
    WaybillStart,
    WaybillCancel
};

constexpr int kSlowMs = 600;

const QString kPublish = QStringLiteral("app_message/send_car_bill");
const QString kDelete = QStringLiteral("app_message/delete_car_bill");
const QString kUpload = QStringLiteral("app_user/io_qulification_user");
const QString kCertificates = QStringLiteral("app_user/io_get_user_qulification");
const QString kPushedBid = QStringLiteral("app_message/grab_bill_send");
const QString kGoodsBid = QStringLiteral("app_message/grab_bill");
const QString kGoodsDetail = QStringLiteral("app_waybill/io_waybill_detail");
const QString kStart = QStringLiteral("app_bill/start_transport");
const QString kCancel = QStringLiteral("app_bill/cancle_transaction");
const QString kWaybills = QStringLiteral("app_bill/get_ts_order_main_list");

QVariantMap taken(const QVariant &result = QStringLiteral("ok")) { return {{"code", 1}, {"result", result}}; }

// What a row taps twice, and what follows each tap (a position fix arriving).
struct Target
{
    QPointer<QWidget> widget;
    std::function<void()> afterTap;
};

QStringList classesOf(const kit::NavigationController &navigation)
{
    QStringList names;
    for (const auto &screen : navigation.viewControllers())
        names << QString::fromLatin1(screen->metaObject()->className());
    return names;
}

QStringList messagesShown()
{
    QStringList shown;
    for (const kit::Toast::Shown &message : kit::Toast::shownMessages())
        shown << message.text;
    return shown;
}

} // namespace

Q_DECLARE_METATYPE(Scene)

class TestDoubleTaps : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void twoTapsActOnce_data();
    void twoTapsActOnce();

private:
    // Puts `root` on screen in a navigation stack under a tab bar, `pushed` above it.
    void show(const std::shared_ptr<kit::ViewController> &root,
              const std::vector<std::shared_ptr<kit::ViewController>> &pushed = {});
    Target setUp(Scene scene);
    Target publishForm();
    Target deleteOffer();
    Target certification();
    Target pushedBid();
    Target goodsBid();
    Target waybillRow(bool cancel);
    // Opens `overlay`'s price card and types `price`; its 确定 is the target.
    Target priceConfirm(PersonalWeightViewController *overlay, const QString &price);

    harness::ScreenFixture m_fixture;
    standin::Server &m_server = m_fixture.server;
    harness::PositionDoubles m_doubles;
    std::shared_ptr<kit::CameraDouble> m_camera;
    std::shared_ptr<kit::TabBarController> m_tabs;
    std::shared_ptr<kit::NavigationController> m_navigation;
    std::vector<std::shared_ptr<kit::ViewController>> m_screens;
};

void TestDoubleTaps::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    m_fixture.start({harness::kDemoDriver.userNo});
    m_server.seedDemo();
    registerAppScenes();
}

void TestDoubleTaps::cleanupTestCase() { m_fixture.stop(); }

void TestDoubleTaps::init()
{
    m_doubles.install();
    m_camera = std::make_shared<kit::CameraDouble>();
    kit::Device::install<kit::Camera>(m_camera);
    harness::logIn();
    kit::UserDefaults &defaults = kit::UserDefaults::standard();
    for (const auto &[key, value] : {std::pair{"car_type", "厢式车"},
                                     {"car_length", "9.6"},
                                     {"car_weight", "18"},
                                     {"province", "浙江省"},
                                     {"city", "杭州市"},
                                     {"district", "西湖区"}})
        defaults.setObject(QString::fromUtf8(value), QString::fromUtf8(key));
    m_fixture.beginTest();
}

void TestDoubleTaps::cleanup()
{
    HARNESS_VERIFY_NO_SECRETS(m_fixture.finishTest());
    m_screens.clear();
    m_navigation.reset();
    m_tabs.reset();
    m_fixture.setRoot(nullptr);
    kit::Device::reset();
    harness::settleScreens();
}

void TestDoubleTaps::show(const std::shared_ptr<kit::ViewController> &root,
                          const std::vector<std::shared_ptr<kit::ViewController>> &pushed)
{
    m_navigation = std::make_shared<kit::NavigationController>(root);
    m_tabs = std::make_shared<kit::TabBarController>();
    m_tabs->setViewControllers({m_navigation});
    m_fixture.setRoot(m_tabs);
    for (const auto &screen : pushed)
        m_navigation->pushViewController(screen, false);
    harness::waitFor(harness::noRequestPending);
}

Target TestDoubleTaps::setUp(Scene scene)
{
    switch (scene) {
    case Scene::BackOnThree:
        show(std::make_shared<BaseViewController>(),
             {std::make_shared<BaseViewController>(), std::make_shared<BaseViewController>()});
        return {harness::findByName(QStringLiteral("backButton")), {}};
    case Scene::HubRow: {
        auto hub = std::make_shared<FifthViewController>();
        show(hub);
        return {hub->tableview->cellForRowAtIndexPath({0, 4}), {}};
    }
    case Scene::Publish:
        return publishForm();
    case Scene::Delete:
        return deleteOffer();
    case Scene::Certification:
        return certification();
    case Scene::PushedBid:
        return pushedBid();
    case Scene::GoodsBid:
        return goodsBid();
    case Scene::WaybillStart:
        return waybillRow(false);
    case Scene::WaybillCancel:
        return waybillRow(true);
    }
    return {};
}

// A new offer, complete: the profile's vehicle and start, purpose, time window, destination and volume picked.
Target TestDoubleTaps::publishForm()
{
    auto form = std::make_shared<PublishCarViewController>();
    form->setPush(true);
    show(std::make_shared<BaseViewController>(), {form});
    harness::tap("selectPurpose");
    harness::tapText(QStringLiteral("干线"));
    harness::tap("SelectDepartCarTime");
    harness::tap(form->timeVC->view()->findChild<QPushButton *>(QStringLiteral("确定")));
    harness::tap("setEndAddress");
    PublishSelectAddressViewController *places = form->addressVC.get();
    places->didSelectRow(places->pickerView(), 0, 0);
    harness::tap(places->view()->findChild<QPushButton *>(QStringLiteral("确定")));
    harness::typeInto("Volume", QStringLiteral("60"));
    return {form->publishButton.data(), {}};
}

Target TestDoubleTaps::deleteOffer()
{
    auto form = std::make_shared<PublishCarViewController>();
    MypublishModel offer;
    offer.carbill_no = QStringLiteral("CB2612140007");
    form->setMypublishModel(offer);
    form->setPushAndEdit(true);
    show(std::make_shared<BaseViewController>(), {form});
    return {harness::findByName(QStringLiteral("nav_btn_delete")), {}};
}

// The driving licence on the identity page: its number typed in the editor, a photo from the camera.
Target TestDoubleTaps::certification()
{
    m_server.scriptReply(kCertificates, ScriptedReply::envelope(taken(QVariantMap{{"list", QVariantList()}})));
    auto screen = std::make_shared<MyIdentificationViewController>();
    show(std::make_shared<BaseViewController>(), {screen});
    NameIdentificationViewController *page = screen->nameVC.get();
    harness::tap(page->drivingLicenceNumber->parentWidget());
    harness::waitFor([this] { return qobject_cast<DetailInfoViewController *>(m_navigation->topViewController()); });
    auto *editor = qobject_cast<DetailInfoViewController *>(m_navigation->topViewController());
    harness::typeInto(editor->inputField, QStringLiteral("110105194912310021"));
    editor->save();
    harness::waitFor([this] { return m_navigation->viewControllers().size() == 2; });
    harness::tap(page->DrivingLicenceImageview);
    harness::waitFor([] { return harness::findByText(QStringLiteral("拍照")) != nullptr; });
    harness::tapText(QStringLiteral("拍照"));
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(Qt::darkBlue);
    m_camera->answer({photo});
    harness::waitFor([] { return !harness::visibleAlert(); });
    return {page->commitButton.data(), {}};
}

Target TestDoubleTaps::priceConfirm(PersonalWeightViewController *overlay, const QString &price)
{
    overlay->inputTextfield->setText(price);
    return {overlay->view()->findChild<QPushButton *>(QStringLiteral("confirmButton")), {}};
}

// The pushed offers not bid on yet, the price card open over the first one's 竞价.
Target TestDoubleTaps::pushedBid()
{
    auto pager = std::make_shared<PublishViewController>();
    show(std::make_shared<BaseViewController>(), {pager});
    auto *page = static_cast<PushGoodsViewController *>(pager->pageVc->viewControllers().front().get());
    harness::waitFor([page] { return page->tableview()->numberOfRowsInSection(0) > 2; });
    auto *cell = static_cast<PushDaiodudanTableViewCell *>(page->tableview()->cellForRowAtIndexPath({0, 0}));
    harness::tap(cell->biddingBtn);
    return priceConfirm(pager->biddingVC.get(), QStringLiteral("500"));
}

Target TestDoubleTaps::goodsBid()
{
    m_server.scriptReply(kGoodsDetail,
                         ScriptedReply::envelope(taken(QVariantMap{{"order_no", "HY-1"}, {"custom_name", "王先生"}})));
    auto detail = kit::Storyboard::instantiateAs<HuoyuanDetailViewController>("Main", "HuoyuanDetailViewController");
    detail->setIsBidding(true);
    detail->setOrder_no(QStringLiteral("HY-1"));
    show(std::make_shared<BaseViewController>(), {detail});
    harness::tap(detail->biddingBtn);
    for (const auto &child : detail->childViewControllers())
        if (auto *overlay = dynamic_cast<PersonalWeightViewController *>(child.get()))
            return priceConfirm(overlay, QStringLiteral("1500"));
    return {};
}

// The first waybill waiting for transport; a start is sent once the fix, which comes at once, is there.
Target TestDoubleTaps::waybillRow(bool cancel)
{
    auto tab = std::make_shared<SecondViewController>();
    show(tab);
    auto *page = static_cast<DaiyunshuViewController *>(tab->pageVc->viewControllers().front().get());
    harness::waitFor([page] { return page->tableview()->numberOfRowsInSection(0) > 1; });
    auto *cell = static_cast<DaiyunshuTableViewCell *>(page->tableview()->cellForRowAtIndexPath({0, 0}));
    if (cancel)
        return {cell->AllCancleButton, {}};
    return {cell->AllStartBtn, [this] { m_doubles.service->deliverFix(30.27, 120.15); }};
}

void TestDoubleTaps::twoTapsActOnce_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<QString>("action");       // the action whose requests are counted; "" for none
    QTest::addColumn<QVariantMap>("answer");   // the action's answer
    QTest::addColumn<int>("delayMs");          // how long the service takes to answer
    QTest::addColumn<int>("requests");         // of the action
    QTest::addColumn<QStringList>("stack");    // the screens of the stack, from its root
    QTest::addColumn<QStringList>("messages"); // every transient message shown, in order
    QTest::addColumn<bool>("readyAgain");      // the button tapped takes taps again after the message

    const QStringList publishStack{"BaseViewController", "PublishCarViewController"};
    const QStringList pagerStack{"BaseViewController", "PublishViewController"};
    const QStringList detailStack{"BaseViewController", "HuoyuanDetailViewController"};
    const QStringList certificationStack{"BaseViewController", "MyIdentificationViewController"};
    // Nothing is sent: the transitions alone.
    QTest::newRow("back on a stack of three")
        << Scene::BackOnThree << QString() << QVariantMap() << 0 << 0
        << QStringList{"BaseViewController", "BaseViewController"} << QStringList() << false;
    QTest::newRow("hub row") << Scene::HubRow << QString() << QVariantMap() << 0 << 0
                             << QStringList{"FifthViewController", "SystemMessageViewController"} << QStringList()
                             << false;
    for (const auto &[speed, delay] : {std::pair{"fast", 0}, {"slow", kSlowMs}}) {
        const auto row
            = [speed](const char *name) -> QTestData & { return QTest::addRow("%s, %s reply", name, speed); };
        row("发布") << Scene::Publish << kPublish << taken(QVariantMap{{"carbill_no", "CB1"}}) << delay << 1
                    << publishStack << QStringList{"发布成功"} << true;
        row("delete") << Scene::Delete << kDelete << taken() << delay << 1 << QStringList{"BaseViewController"}
                      << QStringList() << false;
        row("certification 提交") << Scene::Certification << kUpload << taken() << delay << 1 << certificationStack
                                  << QStringList{"驾驶证上传成功，请等待审核"} << true;
        row("pushed-offer bid") << Scene::PushedBid << kPushedBid << taken() << delay << 1 << pagerStack
                                << QStringList{"货源竞价成功"} << false;
        row("goods bid") << Scene::GoodsBid << kGoodsBid << taken() << delay << 1 << detailStack
                         << QStringList{"货源竞价成功"} << false;
        row("waybill start") << Scene::WaybillStart << kStart << taken() << delay << 1
                             << QStringList{"SecondViewController"} << QStringList{"开始运输"} << false;
        row("waybill cancel") << Scene::WaybillCancel << kCancel << taken() << delay << 1
                              << QStringList{"SecondViewController"} << QStringList{"已取消"} << false;
    }
}

void TestDoubleTaps::twoTapsActOnce()
{
    QFETCH(Scene, scene);
    QFETCH(QString, action);
    QFETCH(QVariantMap, answer);
    QFETCH(int, delayMs);
    QFETCH(int, requests);
    QFETCH(QStringList, stack);
    QFETCH(QStringList, messages);
    QFETCH(bool, readyAgain);

    if (!action.isEmpty())
        m_server.scriptReply(action, ScriptedReply::envelope(answer).delayed(delayMs).always());
    const Target target = setUp(scene);
    QVERIFY2(target.widget && target.widget->isVisible(), "nothing to tap");
    // The scripted answer leaves the service's waybills as they were: the list it reloads comes back without the
    // waybill acted on, as it would after a real start or cancel, so that a late second tap finds no new button there.
    if (scene == Scene::WaybillStart || scene == Scene::WaybillCancel)
        m_server.scriptReply(kWaybills, ScriptedReply::envelope(taken(QVariantList())).always());
    QVERIFY(harness::waitFor(harness::noRequestPending));
    m_server.clearJournal();
    kit::Toast::clearHistory();
    harness::saveScreenshot(QStringLiteral("doubletaps"), QString::fromLatin1(QTest::currentDataTag()));

    {
        harness::RealSpeedAnimations realSpeed;
        const QPoint point = target.widget->mapTo(target.widget->window(), target.widget->rect().center());
        const auto tap = [&] {
            harness::tapAt(point);
            if (target.afterTap)
                target.afterTap();
        };
        tap();
        // The second tap as soon as a finger can: once the first one's turn is over and a fast answer is in. A slide,
        // a slow answer and a message are then still under way, however busy the machine.
        QVERIFY(harness::waitForQueuedWork());
        if (delayMs == 0)
            QVERIFY(harness::waitFor(harness::noRequestPending));
        // Where a busy machine has already taken the target away (the price card closed after a fast answer), a
        // tap there would be a new one on whatever lies under it, not the second of two.
        if (target.widget && target.widget->isVisible())
            tap();
        // The slow answer, the transitions and the messages all over: what is expected has come (what did not is
        // told below), and nothing is on its way.
        harness::waitFor([&] {
            return classesOf(*m_navigation) == stack && messagesShown() == messages
                   && (!readyAgain || (target.widget && target.widget->isEnabled())) && harness::noRequestPending()
                   && !m_navigation->isTransitioning();
        });
        QVERIFY(harness::waitUntilQuiet());
        QVERIFY(harness::waitFor([this] { return !m_navigation->isTransitioning(); }));
    }

    if (!action.isEmpty())
        QCOMPARE(harness::requestsOf(m_server, action).size(), requests);
    QCOMPARE(classesOf(*m_navigation), stack);
    QCOMPARE(messagesShown(), messages);
    QVERIFY(!harness::visibleAlert());
    if (readyAgain)
        QVERIFY(target.widget && target.widget->isEnabled());
}

LUMETRA_TEST_MAIN(TestDoubleTaps)
#include "tst_doubletaps.moc"
