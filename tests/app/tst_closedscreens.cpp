// Screens of every feature that send a request and tell the user its outcome: once the user closed the screen
// (back, or its dismissal) before the answer came, neither the reply nor a transport failure shows a toast or an
// alert on the screen returned to, and that screen stays in place. The closed screen is still alive when its
// answer comes, as it is while it slides out or while a reply block holds it.
#include "account/LoginStoryboard.h"
#include "account/LoginViewController.h"
#include "account/PasswordVerifier.h"
#include "account/ZhuCeViewController.h"
#include "app/AppScenes.h"
#include "common/BaseViewController.h"
#include "common/Openers.h"
#include "common/PersonalWeightViewController.h"
#include "common/WhileOpen.h"
#include "harness/Harness.h"
#include "harness/Login.h"
#include "harness/ScreenFixture.h"
#include "harness/TestMain.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/Storyboard.h"
#include "kit/controllers/Toast.h"
#include "kit/views/Animation.h"
#include "kit/views/TextField.h"
#include "market/CheyuanDetailViewController.h"
#include "market/FirstDetailViewController.h"
#include "market/HuoyuanDetailViewController.h"
#include "market/LineDetailViewController.h"
#include "me/MyIdentificationViewController.h"
#include "me/PersonalInfoViewController.h"
#include "messages/ConsultDetailViewController.h"
#include "messages/MyConsultViewController.h"
#include "messages/MyPublishViewController.h"
#include "messages/PublishViewController.h"
#include "publish/PublishCarViewController.h"
#include "publish/PublishTesting.h"

#include <QPushButton>
#include <QTest>

#include <tuple>

using standin::ScriptedReply;

namespace {

// The password the fixture starts with; its verifier logs the driver in before each row, and the
// login and password-change rows type it into their fields.
const QString kPassword = QStringLiteral("closed-pass");

// Late enough that the screen is closed before it comes.
constexpr int kLateMs = 300;

// Builds the late answer for one reply kind: an envelope with code 1 for "ok", an envelope with
// code 0 for "refused", and a bare status 500 for "transport" or any other word.
ScriptedReply lateReply(const QString &kind)
{
    // Starting from the failure means an unknown kind still gets a reply, the transport one,
    // rather than none.
    ScriptedReply reply = ScriptedReply::status(500);
    if (kind == "ok")
        reply = ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", "ok"}});
    else if (kind == "refused")
        reply = ScriptedReply::envelope(QVariantMap{{"code", 0}, {"result", "操作失败"}});
    // Every kind is held back by kLateMs, so the request is still pending when the test closes the
    // screen and the reply lands on a closed screen.
    return reply.delayed(kLateMs);
}

// An immediate successful envelope; the consult thread uses it so that its loading request settles
// at once and only the send under test is late.
ScriptedReply answered(const QVariantMap &result)
{
    return ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", result}});
}

// The consult thread's page: one goods record in goods_detail and one message in list, so the
// thread has loaded content before the test types and sends into it.
QVariantMap consultPage()
{
    const QVariantMap goods{{"consult_bill", "ZX1"},
                            {"order_no", "HY7"},
                            {"custom_address", "浙江省杭州市西湖区文一路1号"},
                            {"receiver_address", "上海市浦东新区港湾大道2号"},
                            {"goods_name", "钢材"},
                            {"custom_tel", "13800002222"}};
    const QVariantMap message{{"consult_content", "a1"}, {"consult_type", "回复"}, {"consult_at", "2016-08-17 14:56"}};
    return {{"goods_detail", QVariantList{goods}}, {"list", QVariantList{message}}};
}

} // namespace

// Each data row opens one screen over a bare root, makes it send a request whose reply is scripted
// to come late, closes the screen, and then checks that the late reply left no trace.
class TestClosedScreens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // The fixture is stopped once, after every row and slidingOutIsClosed have run.
    void cleanupTestCase() { m_fixture.stop(); }
    void init();
    void cleanup();
    void closedScreenShowsNothing_data();
    void closedScreenShowsNothing();
    void slidingOutIsClosed();

private:
    // Opens `screen` over the stack's root and makes it send the request of `action`; the answer is late.
    std::shared_ptr<kit::ViewController> open(const QString &screen, const QString &action);
    // Pushes without animation so the screen is on the stack at once, and returns it so that
    // open() can push and return in one statement.
    std::shared_ptr<kit::ViewController> push(const std::shared_ptr<kit::ViewController> &screen);
    // Like push(), but modal; closedScreenShowsNothing tells the two apart by
    // presentingViewController() to pick dismissal or pop.
    std::shared_ptr<kit::ViewController> present(const std::shared_ptr<kit::ViewController> &screen);
    // Taps the bid button, then fills and confirms every PersonalWeightViewController child with a
    // weight of 1500; if no overlay appears, no bid is sent and the row fails in waitForRequests.
    void bidOnGoods(HuoyuanDetailViewController &detail);

    harness::ScreenFixture m_fixture;
    // Declared after m_fixture, so it binds to a server that is already constructed.
    standin::Server &m_server = m_fixture.server;
    // m_root and m_navigation are rebuilt for each row in init(), so no screen carries over from
    // one row to the next.
    std::shared_ptr<BaseViewController> m_root;
    std::shared_ptr<kit::NavigationController> m_navigation;
    QString m_verifier;
};

void TestClosedScreens::initTestCase()
{
    // The screens draw Chinese text, so the test stops if no CJK font is present.
    HARNESS_REQUIRE_CJK_FONT();
    // The fixture accepts both the starting password and the new one the password-change row
    // types.
    m_fixture.start({kPassword, QStringLiteral("new-pass")});
    registerAppScenes();
    registerLoginStoryboard();
    m_server.seedDemo();
    // Built once here and reused by every init() to log in.
    m_verifier = PasswordVerifier::make(kPassword);
}

void TestClosedScreens::init()
{
    // Each row logs in afresh, so a row that ends logged out or logged in as someone else does not
    // affect the next.
    harness::logIn(harness::kDemoDriver, m_verifier);
    // Clearing the journal makes waitForRequests count only this row's requests, and clearing
    // scripted replies keeps an earlier row's late reply from answering this row.
    m_server.clearJournal();
    m_server.clearScriptedReplies();
    m_root = std::make_shared<BaseViewController>();
    m_navigation = std::make_shared<kit::NavigationController>(m_root);
    m_fixture.setRoot(m_navigation);
}

void TestClosedScreens::cleanup()
{
    // Ends the fixture's bookkeeping for the row and fails the row if anything secret was left
    // behind.
    HARNESS_VERIFY_NO_SECRETS(m_fixture.finishTest());
    // The navigation is released before its root; the fixture's root is cleared and the screens
    // settled so that nothing from this row is still alive at the next init().
    m_navigation.reset();
    m_root.reset();
    m_fixture.setRoot(nullptr);
    harness::settleScreens();
}

std::shared_ptr<kit::ViewController> TestClosedScreens::push(const std::shared_ptr<kit::ViewController> &screen)
{
    m_navigation->pushViewController(screen, false);
    return screen;
}

std::shared_ptr<kit::ViewController> TestClosedScreens::present(const std::shared_ptr<kit::ViewController> &screen)
{
    m_navigation->presentViewController(screen, false);
    return screen;
}

void TestClosedScreens::bidOnGoods(HuoyuanDetailViewController &detail)
{
    QVERIFY(harness::tapName("biddingBtn"));
    for (const auto &child : detail.childViewControllers())
        if (auto *overlay = dynamic_cast<PersonalWeightViewController *>(child.get())) {
            overlay->inputTextfield->setText(QStringLiteral("1500"));
            overlay->confirmClick();
        }
}

std::shared_ptr<kit::ViewController> TestClosedScreens::open(const QString &screen, const QString &action)
{
    // Waits for the screen's first request and then for nothing pending, so its loading request
    // has been answered before the request under test is started.
    const auto settled = [this](const QString &first) {
        return harness::waitForRequests(m_server, first, 1) && harness::waitFor(harness::noRequestPending);
    };
    if (screen == "goods detail") {
        auto detail
            = kit::Storyboard::instantiateAs<HuoyuanDetailViewController>("Main", "HuoyuanDetailViewController");
        detail->setIsBidding(true);
        detail->setOrder_no("HY-CLOSED-1");
        push(detail);
        // Only the bid row triggers a bid; in the detail-request row the loading request is itself
        // the late one, and the && keeps settled() from waiting for it.
        if (action == "app_message/grab_bill" && settled("app_waybill/io_waybill_detail"))
            bidOnGoods(*detail);
        return detail;
    }
    if (screen == "vehicle detail") {
        auto detail
            = kit::Storyboard::instantiateAs<CheyuanDetailViewController>("Main", "CheyuanDetailViewController");
        detail->setCarbill_no("CB-CLOSED-1");
        return push(detail);
    }
    if (screen == "company detail") {
        auto detail = std::make_shared<FirstDetailViewController>();
        detail->setCust_id("C1001");
        return push(detail);
    }
    if (screen == "line detail") {
        auto detail = std::make_shared<LineDetailViewController>();
        detail->setLine_id("17");
        return push(detail);
    }
    if (screen == "pushed offers") {
        auto pager = std::make_shared<PublishViewController>();
        push(pager);
        // The offers list has to load before a bid is sent; the bid is started by calling the
        // pager directly.
        if (settled("app_message/get_grab_bill_list_send"))
            pager->biddingRequstWithParams({{"ts_no", "TS-CLOSED-1"}, {"price", "1500"}});
        return pager;
    }
    if (screen == "consult thread") {
        // Scripted before the push so the loading request is answered at once, which leaves only
        // the send as the late request.
        m_server.scriptReply("app_message/get_consult_detail", answered(consultPage()));
        auto thread = std::make_shared<ConsultDetailViewController>();
        thread->setConsult_bill("ZX1");
        push(thread);
        // The message is sent only when the page loaded and the typing took; otherwise no request
        // goes out and the row fails in waitForRequests.
        if (settled("app_message/get_consult_detail") && harness::typeInto(thread->inputTextfield, "明天能装吗？"))
            harness::tap(thread->sendBtn.data());
        return thread;
    }
    if (screen == "offer edit") {
        auto form = push(openers::openEditVehicleOffer(offerRecord()));
        // The action picks the button: publishButton saves the offer, and any other action taps
        // delete.
        harness::tapName(action == "app_message/car_message_do" ? "publishButton" : "nav_btn_delete");
        return form;
    }
    // In these three rows the screen's own loading request is the late one, so pushing is enough.
    if (screen == "consultation list")
        return push(std::make_shared<MyConsultViewController>());
    if (screen == "offers of mine")
        return push(std::make_shared<MyPublishViewController>());
    if (screen == "certification")
        return push(std::make_shared<MyIdentificationViewController>());
    if (screen == "profile editor") {
        auto editor = std::make_shared<PersonalInfoViewController>();
        push(editor);
        // The field change is started by calling the editor directly, not through its UI.
        editor->requestWithKey("car_tel", "13800000002");
        return editor;
    }
    if (screen == "password change") {
        auto change = push(openers::openChangeSecret());
        // These values match the two passwords the fixture was started with.
        harness::typeInto("OldSecretTextfield", kPassword);
        harness::typeInto("NewSecretTextfield", "new-pass");
        harness::tapName("saveBtn");
        return change;
    }
    if (screen == "registration") {
        // Registration and login are presented modally, so the row closes them by dismissal.
        auto registration = present(kit::Storyboard::instantiateAs<ZhuCeViewController>(
            kLoginStoryboard, QStringLiteral("ZhuCeViewController")));
        harness::typeInto("phoneNumber", "13812345678");
        harness::typeInto("yanzhengma", "731946");
        harness::tapName("rigisterBtn");
        return registration;
    }
    // Any screen name not matched above falls through to login.
    auto login = present(
        kit::Storyboard::instantiateAs<LoginViewController>(kLoginStoryboard, QStringLiteral("LoginViewController")));
    harness::typeInto("phoneNumber", "13800138000");
    harness::typeInto("mima", kPassword);
    harness::tapName("loginBtn");
    return login;
}

void TestClosedScreens::closedScreenShowsNothing_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("action"); // answered late
    QTest::addColumn<QString>("reply");  // "ok", "refused" or "transport"
    // Each entry pairs a screen and its late action with the reply kinds to try on it.
    const QList<std::tuple<const char *, const char *, QStringList>> cases{
        {"goods detail", "app_waybill/io_waybill_detail", {"transport"}},
        {"goods detail", "app_message/grab_bill", {"ok", "refused", "transport"}},
        {"vehicle detail", "app_carbill/io_carbill_detail", {"transport"}},
        {"company detail", "app_recommend/io_recommend_detail", {"transport"}},
        {"line detail", "app_line/io_line_detail", {"transport"}},
        {"pushed offers", "app_message/grab_bill_send", {"ok", "refused", "transport"}},
        {"consult thread", "app_message/consult_message", {"refused"}},
        {"offer edit", "app_message/car_message_do", {"ok", "refused", "transport"}},
        {"offer edit", "app_message/delete_car_bill", {"ok", "transport"}},
        {"consultation list", "app_message/get_consult_list", {"refused", "transport"}},
        {"offers of mine", "app_bill/get_car_bill_list", {"refused", "transport"}},
        {"certification", "app_user/io_get_user_qulification", {"refused", "transport"}},
        // A refused or failed change of the profile is still told once its editor has closed (the profile editor's
        // own test); only its success says nothing then.
        {"profile editor", "app_user/io_change_user_info", {"ok"}},
        {"password change", "app_user/io_change_user_pass", {"ok", "transport"}},
        {"registration", "app_login/io_user_register", {"ok", "refused"}},
        {"login", "app_login/io_user_login", {"refused"}},
    };
    // Expands each entry into one row per reply kind, named for example "goods detail,
    // app_message/grab_bill ok".
    for (const auto &[screen, action, replies] : cases)
        for (const QString &reply : replies)
            QTest::addRow("%s, %s %s", screen, action, qPrintable(reply)) << screen << action << reply;
}

void TestClosedScreens::closedScreenShowsNothing()
{
    QFETCH(QString, screen);
    QFETCH(QString, action);
    QFETCH(QString, reply);
    // Scripted before open() so the first request for this action gets the late reply.
    m_server.scriptReply(action, lateReply(reply));
    const std::shared_ptr<kit::ViewController> opened = open(screen, action);
    QVERIFY(opened);
    // The screen must have sent the request before it is closed, or the row would test nothing.
    QVERIFY(harness::waitForRequests(m_server, action, 1));
    // A presented screen is dismissed and a pushed one is popped, both without animation, so it is
    // off screen at once.
    if (opened->presentingViewController())
        opened->dismissViewControllerAnimated(false);
    else
        m_navigation->popViewControllerAnimated(false);
    // Toasts shown before the close are dropped, so the check below sees only toasts that came
    // after it.
    kit::Toast::clearHistory();
    // Waits until the late reply has arrived.
    QVERIFY(harness::waitFor(harness::noRequestPending));
    // Lets handlers queued by the reply run before anything is checked.
    QCoreApplication::processEvents();
    QCOMPARE(harness::toasts(), QStringList());
    QVERIFY(!harness::visibleAlert());
    // The root must be the only screen left and on top: a late reply must neither push nor pop
    // anything.
    QCOMPARE(harness::topScreen(), m_navigation.get());
    QCOMPARE(m_navigation->viewControllers().size(), size_t(1));
    QCOMPARE(m_navigation->topViewController(), m_root.get());
}

// Back with the slide: the screen is closed at the tap, not once its view has slid out.
void TestClosedScreens::slidingOutIsClosed()
{
    auto screen = std::make_shared<BaseViewController>();
    push(screen);
    QVERIFY(isInWindow(*screen));
    // The time scale is saved and set to 1 so that the slide takes real time and can be seen in
    // progress.
    const double timeScale = kit::Animation::timeScale();
    kit::Animation::setTimeScale(1);
    m_navigation->popViewControllerAnimated(true);
    // Right after the animated pop the screen still has a parent, which shows it is still sliding
    // out.
    const bool sliding = screen->parentViewController() != nullptr;
    // The screen must already count as out of the window at the tap, while it is still sliding.
    const bool closed = !isInWindow(*screen);
    QVERIFY(harness::waitFor([&] { return !screen->parentViewController(); }));
    // The time scale is restored before the checks, because a failing QVERIFY returns at once and
    // would otherwise leave the scale changed.
    kit::Animation::setTimeScale(timeScale);
    QVERIFY(sliding);
    QVERIFY(closed);
    QVERIFY(isInWindow(*m_root));
}

LUMETRA_TEST_MAIN(TestClosedScreens)
#include "tst_closedscreens.moc"
