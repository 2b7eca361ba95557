// The vehicle detail: the request it sends, what it shows (plate whole, lengths and loads with two decimals,
// badges), calling, and adding the driver to the address book (new contact, an existing first name, access
// refused, a failed save, a second tap, nothing to add before the detail came).
#include "common/CustomLabel.h"
#include "common/LoginState.h"
#include "harness/Harness.h"
#include "harness/Login.h"
#include "harness/ScreenFixture.h"
#include "harness/TestMain.h"
#include "kit/controllers/AlertController.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/Storyboard.h"
#include "kit/core/UserDefaults.h"
#include "kit/device/Device.h"
#include "kit/testing/AddressBookDouble.h"
#include "kit/testing/DialerDouble.h"
#include "market/CheyuanDetailViewController.h"
#include "market/MarketScenes.h"

#include <QPushButton>

using standin::ScriptedReply;
Q_DECLARE_METATYPE(standin::ScriptedReply)
Q_DECLARE_METATYPE(kit::AddressBookAccess)

namespace {

// Endpoint path under which every detail reply is scripted and every detail request is counted.
const QString kDetail = QStringLiteral("app_carbill/io_carbill_detail");
const QString kDriver = QStringLiteral("王建国");
// Two numbers joined by a slash: calls() expects a two-entry sheet for it, while addsTheDriver()
// expects it saved unsplit as the contact's only mobile number.
const QString kPhones = QStringLiteral("13812345678/0571-86021234");

// Builds the record the server returns on success. The defaults are a length given as a string, a
// null weight and image, and a single certificate entry. Each key in changes overwrites or adds an
// entry through insert, so a test can null a field or switch its type; for example, {"car_tel",
// "13812345678"} replaces only the phone.
QVariantMap vehicle(const QVariantMap &changes = {})
{
    QVariantMap offer{{"carbill_no", "CY-REPLY-1"},
                      {"car_driver", kDriver},
                      {"car_tel", kPhones},
                      {"car_no", "浙A12345"},
                      {"carbill_time", "2026-12-15至2026-12-18"},
                      {"custom_city", "浙江省,杭州市,西湖区"},
                      {"created_at", "2026-12-14 09:30"},
                      {"car_type", "厢式车"},
                      {"car_length", "4.2"},
                      {"car_weight", QVariant::fromValue(nullptr)},
                      {"cert", QVariantList{"1"}},
                      {"car_imgage", QVariant::fromValue(nullptr)}};
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        offer.insert(it.key(), it.value());
    return offer;
}

ScriptedReply detailReply(const QVariantMap &changes = {})
{
    // Code 1 marks the success envelope; detailFailures() uses code 0 with a plain string as the
    // result instead.
    return ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", vehicle(changes)}});
}

QString labelText(const char *name)
{
    auto *label = qobject_cast<QLabel *>(harness::findByName(QLatin1String(name)));
    return label ? label->text() : QStringLiteral("<none>");
}

// The alert on screen as "title|message|button (style)", after waiting for one.
QString shownAlert()
{
    kit::AlertController *alert = nullptr;
    if (!harness::waitFor([&] { return (alert = harness::visibleAlert()) != nullptr; }))
        return QStringLiteral("<none>");
    QStringList buttons;
    for (const auto &action : alert->actions())
        buttons << action.title + (action.style == kit::AlertAction::Style::Cancel ? "(cancel)" : "");
    const QString shown = QStringList{alert->alertTitle(), alert->message(), buttons.join(",")}.join('|');
    // Tapping the first action dismisses the alert, so a later tap (as in
    // secondTapFindsTheContact) waits for a fresh one rather than seeing this one again.
    alert->tapActionWithTitle(alert->actions().first().title);
    return shown;
}

} // namespace

class TestVehicleDetail : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void showsTheOffer_data();
    void showsTheOffer();
    void plateMaskedForAGuest_data();
    void plateMaskedForAGuest();
    void detailFailures_data();
    void detailFailures();
    void calls_data();
    void calls();
    void addsTheDriver_data();
    void addsTheDriver();
    void secondTapFindsTheContact();
    void nothingToAddWithoutDriverAndPhone_data();
    void nothingToAddWithoutDriverAndPhone();

private:
    // Defaults to the successful reply with the unchanged record.
    void open(const ScriptedReply &reply = detailReply());
    QPushButton *addButton() const { return m_detail->addToContactBtn; }

    // Declared before m_server so the reference below binds to an already constructed fixture,
    // since members are initialised in declaration order.
    harness::ScreenFixture m_fixture;
    standin::Server &m_server = m_fixture.server;
    std::shared_ptr<kit::NavigationController> m_navigation;
    std::shared_ptr<CheyuanDetailViewController> m_detail;
    std::shared_ptr<kit::DialerDouble> m_dialer;
    std::shared_ptr<kit::AddressBookDouble> m_book;
};

void TestVehicleDetail::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    m_fixture.start({});
    registerMarketScenes();
}

void TestVehicleDetail::cleanupTestCase() { m_fixture.stop(); }

// New dialer and address-book doubles for each test, so dialled numbers, saved people and request
// counts never carry over. Every test starts logged in; plateMaskedForAGuest logs out explicitly.
void TestVehicleDetail::init()
{
    m_dialer = std::make_shared<kit::DialerDouble>();
    kit::Device::install<kit::Dialer>(m_dialer);
    m_book = std::make_shared<kit::AddressBookDouble>();
    kit::Device::install<kit::AddressBook>(m_book);
    harness::logIn({.userNo = QStringLiteral("U-41"), .account = QStringLiteral("13700000041")});
    m_fixture.beginTest();
}

// The controllers are dropped and the root cleared before settling, so no screen from this test
// stays alive into the next.
void TestVehicleDetail::cleanup()
{
    m_fixture.finishTest();
    m_detail.reset();
    m_navigation.reset();
    m_fixture.setRoot(nullptr);
    harness::settleScreens();
}

// The reply is scripted before the push because showing the detail is what sends the request. The
// opener's number differs from the reply's carbill_no, so the request fields in showsTheOffer
// prove the opener's value is what gets sent.
void TestVehicleDetail::open(const ScriptedReply &reply)
{
    m_server.scriptReply(kDetail, reply);
    m_detail = kit::Storyboard::instantiateAs<CheyuanDetailViewController>("Main", "CheyuanDetailViewController");
    m_detail->setCarbill_no("CY-OPENER-1");
    // The distance label later shows this without its leading "距离" (see showsTheOffer).
    m_detail->setDistance("距离12.3公里");
    m_navigation = std::make_shared<kit::NavigationController>(std::make_shared<BaseViewController>());
    m_fixture.setRoot(m_navigation);
    m_navigation->pushViewController(m_detail, false);
    // Waits for exactly one detail request, then for nothing pending, so the reply has been
    // handled before any check.
    harness::waitForRequests(m_server, kDetail, 1);
    harness::waitFor(harness::noRequestPending);
}

// Lengths and loads always show two decimals. The string "4.2" gives "4.20米", a null weight
// "0.00吨", numbers 9.6 and 18 "9.60米" and "18.00吨", "约7米" reads as no number and gives "0.00米",
// and "12.345" rounds to "12.35吨". Badges show only for a non-empty cert list, not for an empty
// list or null.
void TestVehicleDetail::showsTheOffer_data()
{
    QTest::addColumn<QVariantMap>("changes");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<bool>("badges");
    QTest::newRow("4.2 m, no weight, one certificate") << QVariantMap{} << "4.20米"
                                                       << "0.00吨" << true;
    QTest::newRow("numbers as numbers, no certificate")
        << QVariantMap{{"car_length", 9.6}, {"car_weight", 18}, {"cert", QVariantList{}}} << "9.60米"
        << "18.00吨" << false;
    QTest::newRow("a length that reads as no number, cert null")
        << QVariantMap{{"car_length", "约7米"}, {"car_weight", "12.345"}, {"cert", QVariant::fromValue(nullptr)}}
        << "0.00米"
        << "12.35吨" << false;
}

void TestVehicleDetail::showsTheOffer()
{
    QFETCH(QVariantMap, changes);
    QFETCH(QString, length);
    QFETCH(QString, weight);
    QFETCH(bool, badges);

    open(detailReply(changes));
    // The request carries only carbill_no, nothing else.
    QCOMPARE(harness::requestsOf(m_server, kDetail).first().fields, (QVariantMap{{"carbill_no", "CY-OPENER-1"}}));
    // The driver's name appearing is the sign the reply has been applied; it goes into the label
    // named company_nameLabel.
    QVERIFY(harness::waitFor([] { return labelText("company_nameLabel") == kDriver; }));
    QCOMPARE(labelText("car_noLabel"), QStringLiteral("浙A12345"));
    QCOMPARE(labelText("validityTimeLabel"), QStringLiteral("2026-12-15至2026-12-18"));
    QCOMPARE(labelText("currentAddressLabel"), QStringLiteral("浙江省,杭州市,西湖区"));
    QCOMPARE(labelText("distanceLabel"), QStringLiteral("12.3公里"));
    // The publish time is wrapped in full-width parentheses with a "发布时间:" prefix.
    QCOMPARE(labelText("publishTimeLabel"), QStringLiteral("（发布时间:2026-12-14 09:30）"));
    QCOMPARE(labelText("car_typeLabel"), QStringLiteral("厢式车"));
    QCOMPARE(labelText("car_lengthLabel"), length);
    QCOMPARE(labelText("car_weightLabel"), weight);
    // Both badge views exist only when cert has entries; otherwise they are not found at all.
    QCOMPARE(harness::findByName("isq_selfView") != nullptr, badges);
    QCOMPARE(harness::findByName("isq_carView") != nullptr, badges);
    QVERIFY(addButton()->isEnabled());
    // Data tags are long, so the screenshot name is cut to 40 characters.
    harness::saveScreenshot("vehicledetail", QStringLiteral("offer_%1").arg(QTest::currentDataTag()).left(40));

    // The consult button does nothing.
    QVERIFY(harness::tapName("consultButton"));
    // Neither an alert nor a pushed screen follows the tap.
    QVERIFY(!harness::visibleAlert());
    QCOMPARE(m_navigation->topViewController(), m_detail.get());
}

void TestVehicleDetail::plateMaskedForAGuest_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<QString>("plate");
    QTest::newRow("logged in: whole") << true << "浙A12345";
    QTest::newRow("guest: masked as in the list") << false << "浙A***45";
}

// Logging out happens before open() so the masking applies when the reply is shown. Here the guest
// sees the first two and last two characters with three stars between them.
void TestVehicleDetail::plateMaskedForAGuest()
{
    QFETCH(bool, loggedIn);
    QFETCH(QString, plate);
    if (!loggedIn)
        LoginState::storeLogout();
    open(detailReply({}));
    QVERIFY(harness::waitFor([] { return labelText("company_nameLabel") == kDriver; }));
    QCOMPARE(labelText("car_noLabel"), plate);
}

// Only the transport failure gives a toast; a code-0 envelope carrying message text, and a body
// that is not JSON, stay silent.
void TestVehicleDetail::detailFailures_data()
{
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<QString>("toast");
    QTest::newRow("transport failure") << ScriptedReply::status(502) << "服务器错误。。。";
    QTest::newRow("a message text") << ScriptedReply::envelope(
        QVariantMap{{"code", 0}, {"result", "车源不存在或已下架"}})
                                    << "";
    QTest::newRow("not JSON") << ScriptedReply::raw("<html>") << "";
}

void TestVehicleDetail::detailFailures()
{
    QFETCH(ScriptedReply, reply);
    QFETCH(QString, toast);
    open(reply);
    // Exactly one toast or none, never more.
    QCOMPARE(harness::toasts(), toast.isEmpty() ? QStringList() : QStringList{toast});
    // The labels exist but stay empty, since no record was applied.
    QCOMPARE(labelText("company_nameLabel"), QString());
    QCOMPARE(labelText("car_lengthLabel"), QString());
    QVERIFY(!harness::visibleAlert());
    // Nothing to call or add yet.
    QVERIFY(harness::tapName("callButton"));
    QVERIFY(m_dialer->dialledNumbers().isEmpty());
    QVERIFY(!addButton()->isEnabled());
    addButton()->click();
    QCOMPARE(m_book->requestCount(), 0);
}

void TestVehicleDetail::calls_data()
{
    QTest::addColumn<QString>("phones");
    QTest::addColumn<QStringList>("sheet");
    // A single number is dialled straight away; two numbers give a sheet of "电话N:"-prefixed
    // entries plus a cancel entry.
    QTest::newRow("one number: dialled at once") << "13812345678" << QStringList{};
    QTest::newRow("two numbers: a sheet") << kPhones << QStringList{"电话1:13812345678", "电话2:0571-86021234", "取消"};
}

void TestVehicleDetail::calls()
{
    QFETCH(QString, phones);
    QFETCH(QStringList, sheet);
    open(detailReply({{"car_tel", phones}}));
    QVERIFY(harness::waitFor([] { return labelText("company_nameLabel") == kDriver; }));
    QVERIFY(harness::tapName("callButton"));
    if (sheet.isEmpty()) {
        QCOMPARE(m_dialer->dialledNumbers(), QStringList{phones});
        return;
    }
    kit::AlertController *shown = harness::waitForAlert();
    QVERIFY(shown);
    QCOMPARE(harness::actionTitles(shown), sheet);
    // Tapping the second entry dials that number alone, without its prefix.
    shown->tapActionWithTitle(sheet.at(1));
    QCOMPARE(m_dialer->dialledNumbers(), QStringList{"0571-86021234"});
}

void TestVehicleDetail::addsTheDriver_data()
{
    QTest::addColumn<kit::AddressBookAccess>("access");
    QTest::addColumn<QList<kit::Person>>("people");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<QString>("alert");
    QTest::addColumn<bool>("added");

    const QString success = QStringLiteral("添加成功||知道了(cancel)");
    // Someone with a different first name and number, so their presence must not block adding the
    // driver.
    const kit::Person other{QStringLiteral("李四"), QString(), {{kit::AddressBook::MobileLabel, "13900000000"}}};
    // NotDetermined together with setAnswerToRequest(true) below means the access request is
    // granted on the spot.
    QTest::newRow("a new contact, the user says yes")
        << kit::AddressBookAccess::NotDetermined << QList<kit::Person>{other} << false << success << true;
    // Only the first name is matched: a person whose last name equals the driver's name does not
    // count as existing.
    QTest::newRow("the driver's name only as a last name does not count")
        << kit::AddressBookAccess::Authorized << QList<kit::Person>{{QStringLiteral("李"), kDriver, {}}} << false
        << success << true;
    // A matching first name counts as existing even with another phone number, so phones are not
    // compared.
    QTest::newRow("the same first name with another phone")
        << kit::AddressBookAccess::Authorized
        << QList<kit::Person>{{kDriver, QString(), {{kit::AddressBook::MobileLabel, "13000000000"}}}} << false
        << "提示|联系人已存在...|确定(cancel)" << false;
    // Denied access shows the settings hint and saves nothing.
    QTest::newRow("access refused in the settings")
        << kit::AddressBookAccess::Denied << QList<kit::Person>{other} << false
        << "友情提示|请您设置允许APP访问您的通讯录\n设置>隐私>通讯录|确定(cancel)" << false;
    // A failed save shows the failure alert, and the book ends up with only the people it started
    // with.
    QTest::newRow("the save fails") << kit::AddressBookAccess::Authorized << QList<kit::Person>{other} << true
                                    << "添加失败||知道了(cancel)" << false;
}

void TestVehicleDetail::addsTheDriver()
{
    QFETCH(kit::AddressBookAccess, access);
    QFETCH(QList<kit::Person>, people);
    QFETCH(bool, saveFails);
    QFETCH(QString, alert);
    QFETCH(bool, added);

    m_book->setAccessStatus(access);
    m_book->setAnswerToRequest(true);
    m_book->setPeople(people);
    m_book->setSaveFails(saveFails);
    open();
    QVERIFY(harness::waitFor([this] { return addButton()->isEnabled(); }));
    QVERIFY(harness::tap(addButton()));
    QCOMPARE(shownAlert(), alert);
    m_book->setAccessStatus(kit::AddressBookAccess::Authorized);
    const QList<kit::Person> saved = m_book->savedPeople();
    // Saved count is the people preset on the book plus one only when the driver was added.
    QCOMPARE(saved.size(), people.size() + (added ? 1 : 0));
    // Nothing unsaved is left behind either.
    QCOMPARE(m_book->allPeople().size(), saved.size());
    if (added) {
        // The driver is saved as first name only, with one mobile entry holding the whole phone
        // string, slash included.
        QCOMPARE(saved.last().firstName, kDriver);
        QCOMPARE(saved.last().lastName, QString());
        QCOMPARE(saved.last().phones.size(), 1);
        QCOMPARE(saved.last().phones.first().label, kit::AddressBook::MobileLabel);
        QCOMPARE(saved.last().phones.first().number, kPhones);
    }
}

// The first tap adds the driver; the second finds that saved contact by first name and adds
// nothing. A request count of 2 means access is asked for on each tap.
void TestVehicleDetail::secondTapFindsTheContact()
{
    m_book->setAccessStatus(kit::AddressBookAccess::Authorized);
    open();
    QVERIFY(harness::waitFor([this] { return addButton()->isEnabled(); }));
    QVERIFY(harness::tap(addButton()));
    QCOMPARE(shownAlert(), QStringLiteral("添加成功||知道了(cancel)"));
    QVERIFY(harness::tap(addButton()));
    QCOMPARE(shownAlert(), QStringLiteral("提示|联系人已存在...|确定(cancel)"));
    QCOMPARE(m_book->savedPeople().size(), 1);
    QCOMPARE(m_book->requestCount(), 2);
}

// A null phone, or an empty driver's name, leaves nothing to add.
void TestVehicleDetail::nothingToAddWithoutDriverAndPhone_data()
{
    QTest::addColumn<QVariantMap>("changes");
    QTest::newRow("no phone field") << QVariantMap{{"car_tel", QVariant::fromValue(nullptr)}};
    QTest::newRow("an empty driver's name") << QVariantMap{{"car_driver", ""}};
}

void TestVehicleDetail::nothingToAddWithoutDriverAndPhone()
{
    QFETCH(QVariantMap, changes);
    m_book->setAccessStatus(kit::AddressBookAccess::Authorized);
    open(detailReply(changes));
    // Waits on the vehicle-type label because the driver's label may be empty in these rows.
    QVERIFY(harness::waitFor([] { return labelText("car_typeLabel") == QStringLiteral("厢式车"); }));
    QVERIFY(!addButton()->isEnabled());
    // Calls addToContact directly, past the disabled button, to show the method itself makes no
    // request and shows no alert.
    m_detail->addToContact();
    QCOMPARE(m_book->requestCount(), 0);
    QVERIFY(!harness::visibleAlert());
}

LUMETRA_TEST_MAIN(TestVehicleDetail)
#include "tst_vehicledetail.moc"
