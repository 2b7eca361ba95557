// The home tab and the company detail against the stand-in: what is sent (nothing about the user), the
// carousel's pages and its wrap, stars and certification icons, the list's stale replies, banners and companies lost
// while the tab was out of view, the detail's fields, branch tabs and phone sheet, and the sort and distance
// drop-downs.
#include "InertButtons.h"
#include "app/AppScenes.h"
#include "harness/DrawnText.h"
#include "harness/Harness.h"
#include "harness/ScreenFixture.h"
#include "harness/TestMain.h"
#include "kit/controllers/AlertController.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/StatusBar.h"
#include "kit/device/Device.h"
#include "kit/testing/DialerDouble.h"
#include "kit/views/CollectionView.h"
#include "kit/views/Image.h"
#include "kit/views/ImageView.h"
#include "kit/views/Label.h"
#include "kit/views/PageControl.h"
#include "kit/views/RefreshHeader.h"
#include "kit/views/Screen.h"
#include "kit/views/ScrollView.h"
#include "kit/views/TableView.h"
#include "market/BranchTabStrip.h"
#include "market/FirstDetailViewController.h"
#include "market/FirstTableViewCell.h"
#include "market/FirstViewController.h"
#include "market/HeaderView.h"
#include "market/SortForDistance.h"
#include "market/SortListView.h"

#include <QPushButton>

using standin::ScriptedReply;

// Registers ScriptedReply as a metatype so QTest::addColumn can use it as a column type in
// listReplies_data.
Q_DECLARE_METATYPE(standin::ScriptedReply)

namespace {

const QString kBanners = QStringLiteral("app_login/io_first_page_img");
const QString kList = QStringLiteral("app_recommend/io_recommend_list");
const QString kDetail = QStringLiteral("app_recommend/io_recommend_detail");

// Builds the reply shape the screens read: a numeric code (the rows below accept only 1) and the
// result payload.
QVariantMap envelope(int code, const QVariant &result)
{
    return {{QStringLiteral("code"), code}, {QStringLiteral("result"), result}};
}

// Builds one company row with a fixed region, 12 followers and a null logo. Only the id, the score
// and the certificates vary.
QVariantMap company(const QString &id, const QVariant &score, const QVariantList &cert = {})
{
    return {{"cust_id", id},          {"cust_name", "公司" + id}, {"cust_regadd", "浙江省杭州市西湖区"},
            {"comment_score", score}, {"concern_count", 12},      {"cert", cert},
            {"cust_logo", QVariant()}};
}

QVariantMap cert(const QString &name) { return {{"cust_cert_name", name}}; }

// A missing label yields a marker text naming it. The comparison then fails and shows the name,
// instead of dereferencing null.
QString labelText(QWidget *root, const QString &name)
{
    auto *label = root->findChild<kit::Label *>(name);
    return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
}

} // namespace

class TestHomeTab : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void carouselPages_data();
    void carouselPages();
    void carouselWraps();
    void stars_data();
    void stars();
    void halfStarIsHalfGold();
    void rowsAndIcons();
    void listReplies_data();
    void listReplies();
    void staleListReplyIsDropped();
    void lostUnderACoverLoadsAgainWhenShown_data();
    void lostUnderACoverLoadsAgainWhenShown();
    void fourthEntryAlert();
    void detailFields();
    void branchTabsAndPhoneSheet_data();
    void branchTabsAndPhoneSheet();
    void sortList();
    void distanceList();
    void entriesWithinTheHeader_data();
    void entriesWithinTheHeader();
    void seededHomeSendsNothingAboutTheUser();

private:
    // Opens the home tab in a navigation stack and waits for both first requests to be answered.
    void openHome();
    // Scripts the detail reply, then opens a company detail for "C1001" as the new root. Returns
    // null when the request is not answered, so every caller must QVERIFY the result.
    FirstDetailViewController *openDetail(const QVariantMap &result);
    // Section 0 is the only section of the home list. The result is null when the row has no cell
    // of this type.
    FirstTableViewCell *cellAt(int row) const;

    // The fixture owns the scripted server and the window root. Each test sets a root, and cleanup
    // clears it.
    harness::ScreenFixture m_fixture;
    std::shared_ptr<FirstViewController> m_home;
    std::shared_ptr<kit::NavigationController> m_stack;
    // A fresh double is installed before each test, so dialledNumbers holds only that test's
    // calls.
    std::shared_ptr<kit::DialerDouble> m_dialer;
};

void TestHomeTab::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    registerAppScenes();
    m_fixture.start({});
}

void TestHomeTab::init()
{
    m_fixture.beginTest();
    m_dialer = std::make_shared<kit::DialerDouble>();
    kit::Device::install<kit::Dialer>(m_dialer);
}

void TestHomeTab::cleanup()
{
    // Checks that the finished test left no secrets. The root is then cleared before the
    // controllers are released, so the window holds none of them, and the screens are left to
    // settle before the next test.
    HARNESS_VERIFY_NO_SECRETS(m_fixture.finishTest());
    m_fixture.setRoot(nullptr);
    m_stack.reset();
    m_home.reset();
    harness::settleScreens();
}

void TestHomeTab::cleanupTestCase() { m_fixture.stop(); }

void TestHomeTab::openHome()
{
    // The home screen sits in a navigation stack because a row tap pushes the company detail (see
    // rowsAndIcons).
    m_home = std::make_shared<FirstViewController>();
    m_stack = std::make_shared<kit::NavigationController>(m_home);
    m_fixture.setRoot(m_stack);
    // Both first loads, companies and banners, are sent once the screen is shown. The wait for no
    // pending request ensures both answers arrived before any check runs.
    QVERIFY(harness::waitForRequests(m_fixture.server, kList, 1));
    QVERIFY(harness::waitForRequests(m_fixture.server, kBanners, 1));
    QVERIFY(harness::waitFor(harness::noRequestPending));
}

FirstTableViewCell *TestHomeTab::cellAt(int row) const
{
    // Returns null if the row has no cell yet or the cell is of another type.
    return qobject_cast<FirstTableViewCell *>(m_home->firstTableView->cellForRowAtIndexPath({0, row}));
}

void TestHomeTab::entriesWithinTheHeader_data()
{
    QTest::addColumn<QSize>("screen");
    // The sizes run from the smallest phone to the tallest, so the header's second layout is
    // checked for heights both below and above its first.
    for (const QSize &size : {QSize(414, 736), QSize(320, 568), QSize(390, 844), QSize(428, 926)})
        QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()))) << size;
}

// On every phone, the taller ones too, the four entries are drawn whole within the header: the list gives its header
// another height than the header's first, and the header lays itself out again for it.
void TestHomeTab::entriesWithinTheHeader()
{
    QFETCH(QSize, screen);
    const harness::PhoneScreen phone(screen);
    auto home = std::make_shared<FirstViewController>();
    harness::TestWindow window(std::make_shared<kit::NavigationController>(home));
    QVERIFY(harness::waitFor(harness::noRequestPending));
    HeaderView *header = home->headerView;
    // The entries are only measured once the header is visible, after the list has given it its
    // final height.
    QVERIFY(harness::waitFor([header] { return header->isVisible(); }));
    for (QPushButton *entry : {header->firstBtn, header->secondBtn, header->thirdBtn, header->forthBtn})
        QVERIFY2(harness::drawsWholeText(*entry), qPrintable(entry->text()));
}

// Banners once (with the first refresh), the list once; all without keys. Seeds the
// stand-in for good, so it runs last.
void TestHomeTab::seededHomeSendsNothingAboutTheUser()
{
    m_fixture.server.seedDemo();
    openHome();
    QCOMPARE(harness::requestsOf(m_fixture.server, kBanners).size(), 1);
    QCOMPARE(harness::requestsOf(m_fixture.server, kList).size(), 1);
    // Every journalled request carries an empty field map, so no account or other key is sent.
    for (const auto &request : m_fixture.server.journal())
        QCOMPARE(request.fields, QVariantMap());
    // The seeded data gives 40 companies and five carousel pages, the count every non-empty
    // carousel has (see carouselPages_data).
    QCOMPARE(m_home->dataArray().size(), 40);
    QCOMPARE(m_home->headerView->pageImageURLs().size(), 5);
    // The city button shows the default city.
    QCOMPARE(m_home->btn->text(), QStringLiteral("上海"));
    // Under the clock, beside the title, with its whole arrow inside it.
    QVERIFY(m_home->btn->y() >= kit::StatusBar::kHeight);
    QVERIFY(m_home->btn->rect().contains(m_home->iconview->geometry()));
    harness::saveScreenshot(QStringLiteral("hometab"), QStringLiteral("home"));
}

void TestHomeTab::carouselPages_data()
{
    QTest::addColumn<QVariantMap>("img");
    QTest::addColumn<QStringList>("pages");
    // The pages are the real images with a copy of the last in front and a copy of the first
    // behind: a,b,c becomes c,a,b,c,a. A fourth image is dropped.
    QTest::newRow("three") << QVariantMap{{"1", "a"}, {"2", "b"}, {"3", "c"}} << QStringList{"c", "a", "b", "c", "a"};
    QTest::newRow("more than three: the first three")
        << QVariantMap{{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}} << QStringList{"c", "a", "b", "c", "a"};
    // With fewer than three images the five slots are filled by repeats: a,b gives a,a,b,a,a, and
    // one image fills all five. With no images there are no pages.
    QTest::newRow("two repeated") << QVariantMap{{"1", "a"}, {"2", "b"}} << QStringList{"a", "a", "b", "a", "a"};
    QTest::newRow("one repeated") << QVariantMap{{"1", "a"}} << QStringList{"a", "a", "a", "a", "a"};
    QTest::newRow("none") << QVariantMap{} << QStringList{};
}

// A second delivery replaces the pages instead of laying new ones over them.
void TestHomeTab::carouselPages()
{
    QFETCH(QVariantMap, img);
    QFETCH(QStringList, pages);
    // The same reply is scripted twice to cover a second delivery. Counting the direct image-view
    // children of the content then shows whether old pages remain under the new ones.
    for (int load = 0; load < 2; ++load)
        m_fixture.server.scriptReply(kBanners, ScriptedReply::envelope(envelope(1, QVariantMap{{"img", img}})));
    openHome();
    QCOMPARE(m_home->headerView->pageImageURLs(), pages);
    const auto *content = m_home->headerView->scrollview->contentView();
    QCOMPARE(content->findChildren<kit::ImageView *>(Qt::FindDirectChildrenOnly).size(), pages.size());
}

void TestHomeTab::carouselWraps()
{
    openHome();
    m_home->headerView->setImageArray({"a", "b", "c"});
    HeaderView *header = m_home->headerView;
    const qreal W = kit::Screen::width();
    // After setImageArray the view rests at offset W, page 1, the first real image, with the
    // indicator at 0.
    QCOMPARE(header->scrollview->contentOffset().x(), W);
    QCOMPARE(header->pageControl->currentPage(), 0);
    QList<int> indicator;
    QList<qreal> offsets;
    // Each automatic() tick scrolls one page forward. Offsets 2 and 3 are b and c; the third tick
    // reaches the trailing copy of a at 4W and is moved back to the real a at W. The indicator
    // therefore reads 1, 2, 0.
    for (int tick = 0; tick < 3; ++tick) {
        header->automatic();
        QVERIFY(harness::waitFor([&] { return !header->scrollview->isMoving(); }));
        indicator << header->pageControl->currentPage();
        offsets << header->scrollview->contentOffset().x() / W;
    }
    QCOMPARE(indicator, (QList<int>{1, 2, 0}));
    QCOMPARE(offsets, (QList<qreal>{2, 3, 1}));
    // A swipe back from the first image lands on the copy of c and moves to the real c.
    header->scrollview->setContentOffset({0, 0});
    header->setScrollViewContentOffset(header->scrollview);
    QCOMPARE(header->scrollview->contentOffset().x(), 3 * W);
    QCOMPARE(header->pageControl->currentPage(), 2);
}

void TestHomeTab::stars_data()
{
    QTest::addColumn<QVariant>("score");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<int>("halfStars");
    QTest::addColumn<QStringList>("images");
    // y is a full star, b a half star and h an empty one, as the rows below show.
    const QString y = "home_img_xingy", h = "home_img_xingh", b = "home_img_xingb";
    // Half stars are twice the score as a whole number: 4.7 gives 9.4 and so 9, that is four full
    // stars and a half. Text "3.2" is read like a number and gives 6, three full and two empty.
    QTest::newRow("4.7") << QVariant(4.7) << "4.70" << 9 << QStringList{y, y, y, y, b};
    QTest::newRow("text 3.2") << QVariant("3.2") << "3.20" << 6 << QStringList{y, y, y, h, h};
    QTest::newRow("5") << QVariant(5) << "5.00" << 10 << QStringList{y, y, y, y, y};
    // The half-star count stays within 0 to 10: 5.5 and 9 fill all five stars, and -1 leaves all
    // empty. The grade text still shows the raw score with two decimals, and a null score shows
    // 0.00.
    QTest::newRow("5.5") << QVariant(5.5) << "5.50" << 10 << QStringList{y, y, y, y, y};
    QTest::newRow("above the stars") << QVariant(9) << "9.00" << 10 << QStringList{y, y, y, y, y};
    QTest::newRow("below zero") << QVariant(-1) << "-1.00" << 0 << QStringList{h, h, h, h, h};
    QTest::newRow("0") << QVariant(0) << "0.00" << 0 << QStringList{h, h, h, h, h};
    QTest::newRow("null") << QVariant() << "0.00" << 0 << QStringList{h, h, h, h, h};
}

void TestHomeTab::stars()
{
    QFETCH(QVariant, score);
    QFETCH(QString, grade);
    QFETCH(int, halfStars);
    QFETCH(QStringList, images);
    m_fixture.server.scriptReply(kList, ScriptedReply::envelope(envelope(1, QVariantList{company("C1", score)})));
    openHome();
    FirstTableViewCell *cell = cellAt(0);
    QVERIFY(cell);
    QCOMPARE(cell->gradeLabel->text(), grade);
    QCOMPARE(cell->starNumber(), halfStars);
    QCOMPARE(cell->starImageNames(), images);
}

// Icons in reply order, right-aligned; a reused cell shows only its new row's.
// Qt's SVG renderer ignores clip paths: the half star must not draw as a whole gold one.
void TestHomeTab::halfStarIsHalfGold()
{
    // Renders the half star at 48x48 and samples it at mid-height. x=16, in the left half, must be
    // gold; x=32, in the right half, must be grey.
    const QImage star = kit::pixmapNamed(QStringLiteral("home_img_xingb"), QSize(48, 48)).toImage();
    QCOMPARE(star.size(), QSize(48, 48));
    QCOMPARE(star.pixelColor(16, 24), QColor(0xff, 0xb4, 0x00));
    QCOMPARE(star.pixelColor(32, 24), QColor(0xdd, 0xdd, 0xdd));
}

void TestHomeTab::rowsAndIcons()
{
    // C1's certificates map to icons in reply order. C2's "other" gives no icon, so only one
    // shows. C3 has no certificates.
    const QVariantList rows{company("C1", 4, {cert("company_auto"), cert("cash_online")}),
                            company("C2", 4, {cert("other"), cert("cash_insure")}), company("C3", 4)};
    m_fixture.server.scriptReply(kList, ScriptedReply::envelope(envelope(1, rows)));
    openHome();
    FirstTableViewCell *cell = cellAt(0);
    QCOMPARE(cell->NameLabel->text(), QStringLiteral("公司C1"));
    // The home list adds a suffix to the follower count; the line list shows the bare number.
    QCOMPARE(cell->attentionLabel->text(), QStringLiteral("12次关注"));
    QCOMPARE(cell->certImageNames(), (QStringList{"identity", "car_fu"}));
    QCOMPARE(cellAt(1)->certImageNames(), QStringList{"driver_bao"});
    // Reconfiguring the first cell with C3's row must clear C1's icons.
    cell->configure(m_home->dataArray().at(2));
    QCOMPARE(cell->certImageNames(), QStringList());
    // A row tap opens the company's detail with its key.
    m_home->didSelectRowAtIndexPath(m_home->firstTableView, {0, 1});
    QVERIFY(harness::waitForRequests(m_fixture.server, kDetail, 1));
    QCOMPARE(harness::requestsOf(m_fixture.server, kDetail).first().fields, (QVariantMap{{"cust_id", "C2"}}));
    QVERIFY(qobject_cast<FirstDetailViewController *>(m_stack->topViewController()));
}

void TestHomeTab::listReplies_data()
{
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("toast");
    // Only code 1 with a list fills rows. A refusal with a text, code 0 even with rows, and a body
    // that is not JSON leave the list empty with no toast. Only the HTTP 502 failure shows the
    // server-error toast.
    QTest::newRow("rows") << ScriptedReply::envelope(envelope(1, QVariantList{company("C1", 1), company("C2", 2)})) << 2
                          << QString();
    QTest::newRow("refused with a text") << ScriptedReply::envelope(envelope(0, "暂无数据")) << 0 << QString();
    QTest::newRow("code 0 with rows") << ScriptedReply::envelope(envelope(0, QVariantList{company("C1", 1)})) << 0
                                      << QString();
    QTest::newRow("not JSON") << ScriptedReply::raw("<html>") << 0 << QString();
    QTest::newRow("HTTP error") << ScriptedReply::status(502) << 0 << QStringLiteral("服务器错误。。。");
}

void TestHomeTab::listReplies()
{
    QFETCH(ScriptedReply, reply);
    QFETCH(int, rows);
    QFETCH(QString, toast);
    m_fixture.server.scriptReply(kList, reply);
    openHome();
    QCOMPARE(m_home->firstTableView->numberOfRowsInSection(0), rows);
    // Whatever the answer, the pull-down indicator must have stopped.
    QVERIFY(!m_home->firstTableView->refreshHeader()->isRefreshing());
    QCOMPARE(harness::toasts().contains(toast), !toast.isEmpty());
}

// A pull-down while the list is loading: the earlier answer, coming later, adds nothing.
void TestHomeTab::staleListReplyIsDropped()
{
    const QVariantList one{company("C1", 1)};
    // Of the three scripted answers, only the two-row one would change the count. The list must
    // end holding one row.
    m_fixture.server.scriptReply(kList, ScriptedReply::envelope(envelope(1, one)));
    m_fixture.server.scriptReply(kList, ScriptedReply::envelope(envelope(1, one + one)));
    m_fixture.server.scriptReply(kList, ScriptedReply::envelope(envelope(1, one)));
    openHome();
    m_home->list().restartRefreshing();
    m_home->list().restartRefreshing();
    QVERIFY(harness::waitForRequests(m_fixture.server, kList, 3));
    QVERIFY(harness::waitFor(harness::noRequestPending));
    QCOMPARE(m_home->dataArray().size(), 1);
    QCOMPARE(m_home->firstTableView->numberOfRowsInSection(0), 1);
}

void TestHomeTab::lostUnderACoverLoadsAgainWhenShown_data()
{
    QTest::addColumn<bool>("companiesLost");
    QTest::addColumn<bool>("bannersLost");
    QTest::newRow("banners and companies lost") << true << true;
    QTest::newRow("companies lost") << true << false;
    QTest::newRow("banners lost") << false << true;
}

// As after a logout: the tab's new root loads under the screen presented over it, and what is lost in transport
// there says nothing; once the cover is gone, what was lost is asked for again, once, and drawn.
void TestHomeTab::lostUnderACoverLoadsAgainWhenShown()
{
    QFETCH(bool, companiesLost);
    QFETCH(bool, bannersLost);
    // An earlier test's toast gone first: none may show under the cover.
    QVERIFY(harness::waitFor([] { return harness::toastText().isEmpty(); }));
    // The tab starts under a plain root controller, and the cover is presented before the home
    // screen is set, so the home loads while hidden.
    m_stack = std::make_shared<kit::NavigationController>(std::make_shared<kit::ViewController>());
    m_fixture.setRoot(m_stack);
    auto cover = std::make_shared<kit::ViewController>();
    m_stack->presentViewController(cover, false);
    const QVariantMap img{{"1", "a"}, {"2", "b"}, {"3", "c"}};
    const ScriptedReply banners = ScriptedReply::envelope(envelope(1, QVariantMap{{"img", img}}));
    const ScriptedReply companies = ScriptedReply::envelope(envelope(1, QVariantList{company("C1", 4)}));
    // A lost reply is an HTTP 502. Under the cover it must raise no toast, which the empty
    // toastText below checks.
    m_fixture.server.scriptReply(kBanners, bannersLost ? ScriptedReply::status(502) : banners);
    m_fixture.server.scriptReply(kList, companiesLost ? ScriptedReply::status(502) : companies);
    m_home = std::make_shared<FirstViewController>();
    m_stack->setViewControllers({m_home}, false);
    QVERIFY(harness::waitForRequests(m_fixture.server, kList, 1));
    QVERIFY(harness::waitForRequests(m_fixture.server, kBanners, 1));
    QVERIFY(harness::waitFor(harness::noRequestPending));
    QCOMPARE(harness::toastText(), QString());

    // Later requests get good answers. Dismissing the cover shows the home screen, which asks
    // again for what was lost.
    m_fixture.server.scriptReply(kBanners, banners);
    m_fixture.server.scriptReply(kList, companies);
    cover->dismissViewControllerAnimated(false);
    QVERIFY(harness::waitFor([] { return harness::findByText(QStringLiteral("公司C1")) != nullptr; }));
    QVERIFY(harness::waitFor([this] { return m_home->headerView->pageImageURLs().size() == 5; }));
    QVERIFY(harness::waitFor(harness::noRequestPending));
    // Companies are asked for again only when they were lost. Banners are asked for twice in every
    // row: a lost banner reply is retried on its own, and a company retry brings the banners with
    // it.
    QCOMPARE(harness::requestsOf(m_fixture.server, kList).size(), companiesLost ? 2 : 1);
    QCOMPARE(harness::requestsOf(m_fixture.server, kBanners).size(), 2);
    for (const auto &request : m_fixture.server.journal())
        QCOMPARE(request.fields, QVariantMap());
    const auto *content = m_home->headerView->scrollview->contentView();
    // Three images make five pages. Exactly five image views shows that the retry left no earlier
    // pages behind.
    QCOMPARE(content->findChildren<kit::ImageView *>(Qt::FindDirectChildrenOnly).size(), 5);
    QCOMPARE(harness::toasts(), QStringList());
    harness::saveScreenshot(QStringLiteral("hometab"), QStringLiteral("shown-after-") + QTest::currentDataTag());
}

void TestHomeTab::fourthEntryAlert()
{
    openHome();
    // The fourth entry only opens an alert with this message and an empty title.
    QVERIFY(harness::tap(m_home->headerView->forthBtn));
    QCOMPARE(harness::waitForAlertMessage(), QStringLiteral("敬请期待！"));
    QCOMPARE(harness::visibleAlert()->alertTitle(), QString());
}

FirstDetailViewController *TestHomeTab::openDetail(const QVariantMap &result)
{
    // The reply is scripted before the screen exists, because the detail asks for it once it is
    // set as root.
    m_fixture.server.scriptReply(kDetail, ScriptedReply::envelope(envelope(1, result)));
    auto detail = std::make_shared<FirstDetailViewController>();
    detail->setCust_id(QStringLiteral("C1001"));
    m_stack = std::make_shared<kit::NavigationController>(detail);
    m_fixture.setRoot(m_stack);
    // QVERIFY can only return from a void function, so this helper returns null and lets the
    // caller fail instead.
    if (!harness::waitForRequests(m_fixture.server, kDetail, 1) || !harness::waitFor(harness::noRequestPending))
        return nullptr;
    return detail.get();
}

void TestHomeTab::detailFields()
{
    // Null contact fields show as empty labels, and the score 4.5 gets the score suffix. With a
    // single branch, the more-cities button stays hidden.
    const QVariantMap result{{"company", QVariantMap{{"cust_name", "杭州顺通物流有限公司"},
                                                     {"cust_mobile", QVariant()},
                                                     {"cust_tel", "0571-86021234"},
                                                     {"cust_manager", QVariant()},
                                                     {"comment_score", 4.5},
                                                     {"comment_count", 37},
                                                     {"cust_regadd", "浙江省杭州市"},
                                                     {"cust_content", "整车零担"}}},
                             {"branch", QVariantList{QVariantMap{{"branch_name", "上海分公司"},
                                                                 {"branch_leader", "王伟"},
                                                                 {"branch_tel", "021-60001234"},
                                                                 {"branch_city", QVariant()},
                                                                 {"branch_add", "黄浦区人民路1号"}}}}};
    auto *detail = openDetail(result);
    QVERIFY(detail);
    QCOMPARE(harness::requestsOf(m_fixture.server, kDetail).first().fields, (QVariantMap{{"cust_id", "C1001"}}));
    QWidget *view = detail->view();
    QCOMPARE(labelText(view, "company_nameLabel"), QStringLiteral("杭州顺通物流有限公司"));
    QCOMPARE(labelText(view, "companyTelLabel"), QStringLiteral("0571-86021234"));
    QCOMPARE(labelText(view, "companyContactLabel"), QString());
    QCOMPARE(labelText(view, "comment_scoreLabel"), QStringLiteral("4.5分"));
    QCOMPARE(labelText(view, "comment_countLabel"), QStringLiteral("37"));
    QCOMPARE(labelText(view, "line_remarkTextview"), QStringLiteral("整车零担"));
    // The branch address is shown as "city street". A null city leaves the leading space, whereas
    // branchTabsAndPhoneSheet shows "上海市 黄浦区".
    QCOMPARE(labelText(view, "branch_addLabel"), QStringLiteral(" 黄浦区人民路1号"));
    QVERIFY(detail->strip->moreCityBtn->isHidden());
    harness::saveScreenshot(QStringLiteral("hometab"), QStringLiteral("detail"));
    verifyInertButtons(m_fixture.server, *m_stack, detail, {"collectBtn", "shareBtn", "addressBtn"});
}

void TestHomeTab::branchTabsAndPhoneSheet_data()
{
    QTest::addColumn<QString>("tel");
    QTest::addColumn<QStringList>("sheet");
    QTest::addColumn<QStringList>("dialled");
    QTest::newRow("one number") << "021-60001234" << QStringList() << QStringList{"021-60001234"};
    // A field with two numbers split at '/' opens a sheet listing each with its index, plus a
    // cancel action. Tapping the second entry dials only that number. A single number dials at
    // once with no sheet, and an empty field dials nothing.
    QTest::newRow("two numbers") << "021-60001234/13800000001"
                                 << QStringList{"电话1:021-60001234", "电话2:13800000001", "取消"}
                                 << QStringList{"13800000001"};
    QTest::newRow("empty") << "" << QStringList() << QStringList();
}

// The second tab turns blue, fills the branch fields and calls its own numbers.
void TestHomeTab::branchTabsAndPhoneSheet()
{
    QFETCH(QString, tel);
    QFETCH(QStringList, sheet);
    QFETCH(QStringList, dialled);
    const QVariantList branches{QVariantMap{{"branch_name", "北京"},
                                            {"branch_leader", "李"},
                                            {"branch_tel", "010-1"},
                                            {"branch_city", "北京市"},
                                            {"branch_add", "东城区"}},
                                QVariantMap{{"branch_name", "上海"},
                                            {"branch_leader", "张"},
                                            {"branch_tel", tel},
                                            {"branch_city", "上海市"},
                                            {"branch_add", "黄浦区"}}};
    // An empty company map is enough here, since only the branch part is checked.
    auto *detail = openDetail({{"company", QVariantMap()}, {"branch", branches}});
    QVERIFY(detail);
    kit::CollectionView *tabs = detail->strip->areasCollectionVIew;
    // Selecting the second tab must move the selection, refill the leader and the address, and put
    // the underline at that tab's x.
    detail->strip->didSelectItemAtIndexPath(tabs, {0, 1});
    QCOMPARE(detail->strip->selectedIndex(), 1);
    QCOMPARE(labelText(detail->view(), "branch_leaderLabel"), QStringLiteral("张"));
    QCOMPARE(labelText(detail->view(), "branch_addLabel"), QStringLiteral("上海市 黄浦区"));
    QCOMPARE(detail->strip->lineView->x(), int(tabs->frameForItemAtIndexPath({0, 1}).x()));
    // call() takes its numbers from the selected branch, so they come from the second entry's tel.
    detail->call();
    if (!sheet.isEmpty()) {
        kit::AlertController *alert = harness::waitForAlert();
        QVERIFY(alert);
        QCOMPARE(harness::actionTitles(alert), sheet);
        // sheet.at(1) is the entry for the second number.
        QVERIFY(alert->tapActionWithTitle(sheet.at(1)));
    }
    QCOMPARE(m_dialer->dialledNumbers(), dialled);
}

void TestHomeTab::sortList()
{
    QWidget host;
    host.resize(414, 300);
    // Four rows of height 50 give a table 200 high inside a 300-high frame. The cover spans the
    // screen height less 64.
    SortListView *sort = SortListView::initWithFrame(
        QRectF(0, 0, 414, 300), 414, 50, {"float_ic_order", "float_ic_time", "float_ic_comment", "float_ic_fire"},
        {"智能排序", "时间最近", "好评优先", "人气最高"});
    sort->setParent(&host);
    QStringList reports;
    sort->selectBlock = [&](const QString &title, const QString &value) { reports << title + "|" + value; };
    sort->show();
    QCOMPARE(sort->tableview->height(), 200);
    QCOMPARE(sort->coverBtn->height(), kit::Screen::height() - 64);
    // Tapping the cover closes the list and reports the current choice: the first title with an
    // empty value. The later row tap reports the second title with its sort key and collapses the
    // view to height 0.
    sort->coverBtnClicked();
    sort->show();
    sort->didSelectRowAtIndexPath(sort->tableview, {0, 1});
    QCOMPARE(sort->height(), 0);
    QCOMPARE(sort->selectedRow, 1);
    QCOMPARE(reports, (QStringList{"智能排序|", "时间最近|line_id"}));
    // In a frame 150 high the four rows (200) do not fit, so the table is cut to the frame's
    // height.
    auto *shortHost = SortListView::initWithFrame(QRectF(0, 0, 414, 150), 0, 50, {"a", "b", "c", "d"},
                                                  {"智能排序", "时间最近", "好评优先", "人气最高"});
    shortHost->setParent(&host);
    shortHost->show();
    QCOMPARE(shortHost->tableview->height(), 150);
}

void TestHomeTab::distanceList()
{
    QWidget host;
    host.resize(414, 600);
    SortForDistance distance(QRectF(0, 0, 414, 600), &host);
    QStringList reports;
    distance.SelectBlock = [&](const QString &title, const QString &value) { reports << title + "|" + value; };
    distance.selectedStr = QStringLiteral("3km");
    // Six entries are given. The expected height is seven rows of 50 points, scaled by the screen
    // height over 736.
    distance.setDataArray({"227", "104", "17", "17", "17", "17"});
    distance.show();
    QCOMPARE(distance.tableview->height(), qRound(kit::Screen::height() * 50.0 / 736 * 7));
    // Row 1 reports "1km|1". The back button then reports what selectedStr holds: "3km" with value
    // 3, and, once cleared, the nearby title with an empty value.
    distance.didSelectRowAtIndexPath(distance.tableview, {0, 1});
    distance.backButtonClicked();
    distance.selectedStr.clear();
    distance.backButtonClicked();
    QCOMPARE(reports, (QStringList{"1km|1", "3km|3", "附近|"}));
    QVERIFY(distance.tableview->height() > 0);
    // close() collapses the table to height 0, where it was above 0 while shown.
    distance.close();
    QCOMPARE(distance.tableview->height(), 0);
}

LUMETRA_TEST_MAIN(TestHomeTab)
#include "tst_hometab.moc"
