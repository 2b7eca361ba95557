// The dedicated-line list, its filter panel and the line detail against the stand-in: the parameters each
// page sends (exact keys), paging by cursor, the sort and the filter hand-back, a stale page dropped after a
// new sort, what a row shows and dials, and the detail's fields.
#include "InertButtons.h"
#include "app/AppScenes.h"
#include "common/CustomLabel.h"
#include "common/LoginState.h"
#include "harness/Harness.h"
#include "harness/Login.h"
#include "harness/PagedListFixture.h"
#include "harness/ScreenFixture.h"
#include "harness/TestMain.h"
#include "kit/controllers/NavigationController.h"
#include "kit/core/NotificationCenter.h"
#include "kit/core/UserDefaults.h"
#include "kit/device/Device.h"
#include "kit/testing/DialerDouble.h"
#include "kit/views/ImageView.h"
#include "kit/views/Label.h"
#include "kit/views/RefreshFooter.h"
#include "kit/views/RefreshHeader.h"
#include "kit/views/TableView.h"
#include "market/CheyuanShaixuanTableViewCell.h"
#include "market/CheyuanShaixuanTableViewCell2.h"
#include "market/LineDetailViewController.h"
#include "market/LineFilterView.h"
#include "market/LineListModel.h"
#include "market/LineListTableViewCell.h"
#include "market/PickerNotifications.h"
#include "market/SelectCountyView.h"
#include "market/SelectEndAddresView.h"
#include "market/SortListView.h"
#include "market/ZhuanxianViewController.h"

#include <QLoggingCategory>
#include <QPushButton>

using standin::ScriptedReply;

namespace {

const QString kList = QStringLiteral("app_line/io_line_list");
const QString kDetail = QStringLiteral("app_line/io_line_detail");

// The line screens read the same reply shape, in which code 1 accepts the result.
QVariantMap envelope(int code, const QVariant &result)
{
    return {{QStringLiteral("code"), code}, {QStringLiteral("result"), result}};
}

// A missing label yields a marker naming it, so the comparison fails with the name instead of
// dereferencing null.
QString labelText(QWidget *root, const QString &name)
{
    auto *label = root->findChild<kit::Label *>(name);
    return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
}

// The qualification header on screen (a reload makes a new one; the old goes later).
QWidget *qualificationHeader(QWidget *panel)
{
    // Takes the first visible header found, or null when none is shown.
    for (auto *header : panel->findChildren<CheyuanShaixuanTableViewCell2 *>())
        if (header->isVisible())
            return header;
    return nullptr;
}

// Posts a region choice as a notification, with its parts joined by commas. One, two or three
// parts become province, city and county in the panel's filter.
void postRegion(const QString &selected)
{
    kit::NotificationCenter::defaultCenter().postNotificationName(picker::kSelectedAddress,
                                                                  {{picker::kSelectedStringKey, selected}});
}

// Posts a single-choice result. The panel acts on it only when the title is the transport title,
// and the param becomes line_domain.
void postTransport(const QString &title, const QString &text, const QString &param)
{
    kit::NotificationCenter::defaultCenter().postNotificationName(
        picker::kOtherString,
        {{picker::kTitleKey, title}, {picker::kOtherStringKey, text}, {picker::kParamStringKey, param}});
}

} // namespace

class TestLineList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void firstLoad_data();
    void firstLoad();
    void nextPageCarriesTheCursor();
    void loadsWithInfoLinesOff();
    void sortChoice();
    void stalePageAfterANewSortIsDropped();
    void filterHandBack();
    void filterRowsShowTheChoice();
    void rowShowsIconsCountAndDials();
    void rowOpensTheLineDetail();
    void detailFields();

private:
    void openList();
    QList<QVariantMap> sentPages() const;
    LineListTableViewCell *cellAt(int row) const;
    void confirmFilter();

    harness::ScreenFixture m_fixture;
    std::shared_ptr<ZhuanxianViewController> m_list;
    std::shared_ptr<kit::NavigationController> m_stack;
    std::shared_ptr<kit::DialerDouble> m_dialer;
};

void TestLineList::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    registerAppScenes();
    m_fixture.start({});
    // Seeded once for the whole case: a list request with no scripted reply gets a demo page of
    // ten rows.
    m_fixture.server.seedDemo();
}

void TestLineList::init()
{
    // The journal and the scripted replies are cleared for each test, so request counts and
    // sentPages start from zero.
    m_fixture.server.clearJournal();
    m_fixture.server.clearScriptedReplies();
    m_dialer = std::make_shared<kit::DialerDouble>();
    kit::Device::install<kit::Dialer>(m_dialer);
}

void TestLineList::cleanup()
{
    HARNESS_VERIFY_NO_SECRETS(m_fixture.finishTest());
    m_fixture.setRoot(nullptr);
    m_stack.reset();
    m_list.reset();
    harness::settleScreens();
    // Logs out after every test, so the driver logged in by firstLoad sends no account in the
    // tests that follow.
    harness::logOut();
}

void TestLineList::cleanupTestCase() { m_fixture.stop(); }

void TestLineList::openList()
{
    m_list = std::make_shared<ZhuanxianViewController>();
    m_stack = std::make_shared<kit::NavigationController>(m_list);
    m_fixture.setRoot(m_stack);
    // The list sends page 1 once shown. Waiting for no pending request ensures its rows are in
    // dataArray.
    QVERIFY(harness::waitForRequests(m_fixture.server, kList, 1));
    QVERIFY(harness::waitFor(harness::noRequestPending));
}

QList<QVariantMap> TestLineList::sentPages() const
{
    QList<QVariantMap> sent;
    // Takes the fields of each list request, oldest first, so last() is the page asked most
    // recently.
    for (const standin::JournalEntry &entry : harness::requestsOf(m_fixture.server, kList))
        sent << entry.fields;
    return sent;
}

LineListTableViewCell *TestLineList::cellAt(int row) const
{
    return qobject_cast<LineListTableViewCell *>(m_list->tableview()->cellForRowAtIndexPath({0, row}));
}

void TestLineList::confirmFilter()
{
    // The panel must be closed by the confirm tap before its request is awaited.
    QVERIFY(harness::tapName(QStringLiteral("confirmButton")));
    QVERIFY(!m_list->filerView->isOpen());
    QVERIFY(harness::waitFor(harness::noRequestPending));
}

void TestLineList::firstLoad_data()
{
    QTest::addColumn<QString>("userNo");
    QTest::addColumn<QVariantMap>("sent");
    // A guest sends page "1" alone, and a logged-in driver adds the account. The page number is
    // sent as text.
    QTest::newRow("a guest sends the page alone") << QString() << QVariantMap{{"page", "1"}};
    QTest::newRow("a driver sends the account") << "U1001" << QVariantMap{{"account", "U1001"}, {"page", "1"}};
}

void TestLineList::firstLoad()
{
    QFETCH(QString, userNo);
    QFETCH(QVariantMap, sent);
    if (!userNo.isEmpty())
        harness::logIn({.userNo = userNo});
    openList();
    QCOMPARE(sentPages(), QList<QVariantMap>{sent});
    // The account is sent, but it must never appear in the fixture's log.
    if (!userNo.isEmpty())
        QVERIFY2(!m_fixture.log().contains(userNo), "the user number is logged");
    QCOMPARE(m_list->dataArray().size(), 10);
    // Ten rows make a full page, so the footer for the next page stays visible.
    QVERIFY(!m_list->tableview()->refreshFooter()->isHidden());
    QVERIFY(harness::findByText(QStringLiteral("专线")));
    const LineListModel &first = m_list->dataArray().first();
    QCOMPARE(cellAt(0)->NameLabel->text(), first.cust_name);
    // The start address is province, city and county run together.
    QCOMPARE(cellAt(0)->startAddress->text(), first.custom_province + first.custom_city + first.custom_country);
    harness::saveScreenshot(QStringLiteral("linelist"), QStringLiteral("first-page"));
}

void TestLineList::nextPageCarriesTheCursor()
{
    openList();
    // The cursor for page 2 is the line_id of the page's last row (index 9 of ten), sent with
    // action "next".
    const QString tenth = m_list->dataArray().at(9).line_id;
    harness::pullUp(m_list->tableview());
    QVERIFY(harness::waitForRequests(m_fixture.server, kList, 2));
    QVERIFY(harness::waitFor(harness::noRequestPending));
    QCOMPARE(sentPages().last(), (QVariantMap{{"page", "2"}, {"action", "next"}, {"line_id", tenth}}));
    QCOMPARE(m_list->dataArray().size(), 20);

    // A short page hides the footer, though the list holds more than ten.
    m_fixture.server.scriptReply(kList,
                                 ScriptedReply::envelope(envelope(1, harness::pageOfRows(21, 9).value("result"))));
    harness::pullUp(m_list->tableview());
    QVERIFY(harness::waitForRequests(m_fixture.server, kList, 3));
    QVERIFY(harness::waitFor(harness::noRequestPending));
    // 20 rows plus a page of 9 make 29. Nine is less than a page of ten, so the footer hides.
    QCOMPARE(m_list->dataArray().size(), 29);
    QVERIFY(m_list->tableview()->refreshFooter()->isHidden());
}

// The page is sent whatever the log shows: with the app's info lines off the list loads all the same.
void TestLineList::loadsWithInfoLinesOff()
{
    // The rule turns off the category's info lines only for this load. Clearing the rules restores
    // logging for the tests that follow.
    QLoggingCategory::setFilterRules(QStringLiteral("lumetra.app.info=false"));
    openList();
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(sentPages(), (QList<QVariantMap>{QVariantMap{{"page", "1"}}}));
    QCOMPARE(m_list->dataArray().size(), 10);
}

void TestLineList::sortChoice()
{
    openList();
    // Opening the sort list turns the label blue and points the arrow up. Choosing an entry closes
    // the list, shows the choice in black with the arrow down, and clears sortSelected.
    m_list->SortClicked();
    QCOMPARE(m_list->sortLabel->textColor(), QColor(0x3F, 0x94, 0xE4));
    QCOMPARE(m_list->sortDownIcon->property("imageName").toString(), QStringLiteral("list_btn_up"));
    harness::saveScreenshot(QStringLiteral("linelist"), QStringLiteral("sort-open"));
    QVERIFY(harness::tapText(QStringLiteral("好评优先")));
    QVERIFY(harness::waitForRequests(m_fixture.server, kList, 2));
    QVERIFY(harness::waitFor(harness::noRequestPending));
    // A new order restarts at page 1 and adds sort_field; "好评优先" maps to comment_score.
    QCOMPARE(sentPages().last(), (QVariantMap{{"page", "1"}, {"sort_field", "comment_score"}}));
    QCOMPARE(m_list->sortLabel->text(), QStringLiteral("好评优先"));
    QCOMPARE(m_list->sortLabel->textColor(), QColor(Qt::black));
    QCOMPARE(m_list->sortDownIcon->property("imageName").toString(), QStringLiteral("list_btn_down"));
    QVERIFY(!m_list->sortSelected);
    QCOMPARE(m_list->dataArray().size(), 10);

    // The order stays for the next page.
    harness::pullUp(m_list->tableview());
    QVERIFY(harness::waitForRequests(m_fixture.server, kList, 3));
    QCOMPARE(sentPages().last().value("sort_field"), QVariant("comment_score"));
}

// A page 2 still on its way when the user picks a new order is superseded: its rows never show.
void TestLineList::stalePageAfterANewSortIsDropped()
{
    openList();
    // The next list request, page 2, is answered after 400 ms, so its answer arrives after the new
    // sort has been sent.
    m_fixture.server.scriptReply(kList, ScriptedReply::envelope(harness::pageOfRows(900, 10)).delayed(400));
    harness::pullUp(m_list->tableview());
    QVERIFY(harness::waitForRequests(m_fixture.server, kList, 2));
    m_list->SortClicked();
    QVERIFY(harness::tapText(QStringLiteral("人气最高")));
    QVERIFY(harness::waitForRequests(m_fixture.server, kList, 3));
    QVERIFY(harness::waitFor(harness::noRequestPending)); // the stale page has come and been dropped
    // "人气最高" maps to concern_count, and the reload starts again at page 1.
    QCOMPARE(sentPages().last(), (QVariantMap{{"page", "1"}, {"sort_field", "concern_count"}}));
    QCOMPARE(m_list->dataArray().size(), 10);
    for (const LineListModel &row : m_list->dataArray())
        QVERIFY(!row.line_id.startsWith(u'r'));
    // Paging is still on page 1, so the dropped page did not advance the counter.
    QCOMPARE(m_list->list().page(), 1);
}

// The panel's keys reach the list only on confirm; opening the panel takes the list's filter keys away
// until then; "全部" and fewer region parts remove keys; the clear footer empties every choice.
void TestLineList::filterHandBack()
{
    openList();
    m_list->shaixuanClicked();
    LineFilterView *panel = m_list->filerView;
    QVERIFY(panel->isOpen());
    postRegion(QStringLiteral("广东省,深圳市"));
    // A region notification closes the region picker.
    QVERIFY(!panel->selectAddressView->isOpen());
    QVERIFY(harness::tap(qualificationHeader(panel)));
    // Tapping the header opens the section, and its buttons only exist after that, hence the wait.
    QVERIFY(harness::waitFor([] { return harness::findByName(QStringLiteral("zizhiButton3")) != nullptr; }));
    QVERIFY(harness::tapName(QStringLiteral("zizhiButton1")));
    QVERIFY(harness::tapName(QStringLiteral("zizhiButton3")));
    harness::saveScreenshot(QStringLiteral("linelist"), QStringLiteral("filter-open"));
    confirmFilter();
    // Two region parts give province and city. The switched-on buttons give cert as their numbers
    // in text, in switch-on order.
    QCOMPARE(
        sentPages().last(),
        (QVariantMap{{"page", "1"}, {"province", "广东省"}, {"city", "深圳市"}, {"cert", QVariantList{"1", "3"}}}));
    QVERIFY(!m_list->dataArray().isEmpty());

    // Reopened: the choices are kept; switching "保证金" off and back on puts it after "在线支付".
    m_list->shaixuanClicked();
    // While the panel is open the list's params are empty; the choice reaches them again only on
    // confirm or on close.
    QCOMPARE(m_list->selectedParams(), api::app_line::ListParams{});
    // Switching button 1 off and on again moves it behind button 3, so cert becomes "3","1".
    QVERIFY(harness::tapName(QStringLiteral("zizhiButton1")));
    QVERIFY(harness::tapName(QStringLiteral("zizhiButton1")));
    postTransport(picker::kTransportTitle, QStringLiteral("冷链运输"), QStringLiteral("2"));
    // A one-part region sends the province alone and drops the city.
    postRegion(QStringLiteral("浙江省"));
    confirmFilter();
    QCOMPARE(
        sentPages().last(),
        (QVariantMap{{"page", "1"}, {"province", "浙江省"}, {"line_domain", "2"}, {"cert", QVariantList{"3", "1"}}}));

    // "全部" takes the transport type away; a list of another title changes nothing.
    m_list->shaixuanClicked();
    // A notification with another title is ignored, and the "all" value removes line_domain.
    postTransport(QStringLiteral("货物类型"), QStringLiteral("冷链运输"), QStringLiteral("9"));
    postTransport(picker::kTransportTitle, picker::kAllValue, QString());
    confirmFilter();
    QCOMPARE(sentPages().last(),
             (QVariantMap{{"page", "1"}, {"province", "浙江省"}, {"cert", QVariantList{"3", "1"}}}));

    // Cleared, the panel hands an empty choice.
    m_list->shaixuanClicked();
    // Clearing keeps the panel open and empties its filter, so confirming then sends page 1 alone.
    QVERIFY(harness::tapName(QStringLiteral("clearBtn")));
    QVERIFY(panel->isOpen());
    QCOMPARE(panel->shaixuanInfo, api::app_line::LineFilter{});
    confirmFilter();
    QCOMPARE(sentPages().last(), (QVariantMap{{"page", "1"}}));

    // Back and cancel only close, and give the list back the filter it had, which the panel still shows: the next
    // reload is filtered as before.
    m_list->shaixuanClicked();
    postRegion(QStringLiteral("广东省,深圳市"));
    confirmFilter();
    // Each close path is tried after a filtered confirm. The three-part region chosen meanwhile is
    // not sent, the close itself sends no request, and a manual refresh sends the province and
    // city confirmed before.
    for (const char *close : {"cancelButton", "BackButton"}) {
        const int sentBefore = int(sentPages().size());
        m_list->shaixuanClicked();
        QCOMPARE(m_list->selectedParams().filter, api::app_line::LineFilter{});
        postRegion(QStringLiteral("江苏省,南京市,玄武区"));
        QVERIFY(harness::tapName(QString::fromLatin1(close)));
        QVERIFY(!panel->isOpen());
        QVERIFY(harness::waitFor(harness::noRequestPending));
        QCOMPARE(int(sentPages().size()), sentBefore);
        m_list->tableview()->refreshHeader()->beginRefreshing();
        QVERIFY(harness::waitForRequests(m_fixture.server, kList, sentBefore + 1));
        QCOMPARE(sentPages().last(), (QVariantMap{{"page", "1"}, {"province", "广东省"}, {"city", "深圳市"}}));
        QVERIFY(harness::waitFor(harness::noRequestPending));
    }
}

void TestLineList::filterRowsShowTheChoice()
{
    openList();
    m_list->shaixuanClicked();
    LineFilterView *panel = m_list->filerView;
    // Returns the value label of a panel row: row 0 is the region and row 1 the transport type.
    // The cast assumes both rows are CheyuanShaixuanTableViewCell.
    const auto valueOf = [panel](int row) {
        return qobject_cast<CheyuanShaixuanTableViewCell *>(panel->tableview->cellForRowAtIndexPath({0, row}))
            ->subTitleLabel;
    };
    // The defaults read "全国" and "全部" in grey (50,50,50). A chosen value turns blue (103,169,235).
    QCOMPARE(valueOf(0)->text(), QStringLiteral("全国"));
    QCOMPARE(valueOf(0)->textColor(), QColor(50, 50, 50));
    QCOMPARE(valueOf(1)->text(), QStringLiteral("全部"));

    // The region row opens the service's region picker, the transport row the single-choice list.
    QVERIFY(harness::tapText(QStringLiteral("选择地区")));
    QVERIFY(panel->selectAddressView->isOpen());
    postRegion(QStringLiteral("广东省,广州市,越秀区"));
    QVERIFY(harness::tapText(QStringLiteral("运输类型")));
    QVERIFY(panel->selectCountView->isOpen());
    // The transport list offers eight entries, and posting a choice closes it.
    QCOMPARE(panel->selectCountView->CountyArray().size(), 8);
    postTransport(picker::kTransportTitle, QStringLiteral("冷链运输"), QStringLiteral("2"));
    QVERIFY(!panel->selectCountView->isOpen());
    QCOMPARE(valueOf(0)->text(), QStringLiteral("广东省,广州市,越秀区"));
    QCOMPARE(valueOf(0)->textColor(), QColor(103, 169, 235));
    QCOMPARE(valueOf(1)->text(), QStringLiteral("冷链运输"));
    // The filter holds the three region parts, the transport param "2" and no qualification
    // choice.
    QCOMPARE(panel->shaixuanInfo, (api::app_line::LineFilter{{"广东省", "广州市", "越秀区"}, "2", std::nullopt}));

    // The closed qualification section sums up the switched-on texts in switch-on order.
    QVERIFY(harness::tap(qualificationHeader(panel)));
    QVERIFY(harness::waitFor([] { return harness::findByName(QStringLiteral("zizhiButton2")) != nullptr; }));
    QVERIFY(harness::tapName(QStringLiteral("zizhiButton1")));
    QVERIFY(harness::tapName(QStringLiteral("zizhiButton2")));
    QVERIFY(harness::tap(qualificationHeader(panel)));
    // The section counts as closed once its buttons are gone or zizhiOpened is false.
    QVERIFY(harness::waitFor([panel] {
        return panel->findChild<QPushButton *>(QStringLiteral("zizhiButton1")) == nullptr || !panel->zizhiOpened;
    }));
    // The closed header sums up the switched-on qualifications as their texts joined by commas,
    // button 1's first.
    QVERIFY(harness::waitFor([] { return harness::findByText(QStringLiteral("保证金,自有车辆")) != nullptr; }));
    harness::saveScreenshot(QStringLiteral("linelist"), QStringLiteral("filter-chosen"));

    // Clearing resets both rows to their default texts and colour.
    QVERIFY(harness::tapName(QStringLiteral("clearBtn")));
    QCOMPARE(valueOf(0)->text(), QStringLiteral("全国"));
    QCOMPARE(valueOf(1)->text(), QStringLiteral("全部"));
    QCOMPARE(valueOf(1)->textColor(), QColor(50, 50, 50));
}

void TestLineList::rowShowsIconsCountAndDials()
{
    // Row 7 has spaces in its phone, a null county, two certificates and a count. Row 8 has only a
    // name and an empty phone. Row 9 has two numbers split by '/'.
    const QVariantList rows{
        QVariantMap{{"line_id", "7"},
                    {"cust_name", "杭州顺通物流有限公司"},
                    {"cust_tel", "0571 8602 1234"},
                    {"concern_count", 12},
                    {"custom_province", "浙江省"},
                    {"custom_city", "杭州市"},
                    {"custom_country", QVariant()},
                    {"receiver_province", "上海市"},
                    {"receiver_city", "上海市"},
                    {"receiver_country", "黄浦区"},
                    {"cert", QVariantList{QVariantMap{{"cust_cert_name", "cash_online"}},
                                          QVariantMap{{"cust_cert_name", "company_auto"}}}}},
        QVariantMap{{"line_id", "8"}, {"cust_name", "无资质公司"}, {"cust_tel", ""}},
        QVariantMap{{"line_id", "9"}, {"cust_name", "两部电话公司"}, {"cust_tel", "0571-1/0571-2"}}};
    m_fixture.server.scriptReply(kList, ScriptedReply::envelope(envelope(1, rows)));
    openList();
    QCOMPARE(m_list->dataArray().size(), 3);
    // Three rows are less than a page, so the footer hides after the first load.
    QVERIFY(m_list->tableview()->refreshFooter()->isHidden());
    LineListTableViewCell *cell = cellAt(0);
    // The icons follow reply order: cash_online then company_auto give car_fu, identity.
    QCOMPARE(cell->certImageNames(), (QStringList{"car_fu", "identity"}));
    QCOMPARE(cell->attentionLabel->text(), QStringLiteral("12"));
    // A null county is left out, so only province and city show.
    QCOMPARE(cell->startAddress->text(), QStringLiteral("浙江省杭州市"));
    QCOMPARE(cell->endAddress->text(), QStringLiteral("上海市上海市黄浦区"));
    QVERIFY(harness::tap(cell->callButton));
    // Spaces are removed before dialling. The next tap, on an empty phone, dials nothing.
    QCOMPARE(m_dialer->dialledNumbers(), QStringList{"057186021234"});
    QVERIFY(harness::tap(cellAt(1)->callButton));
    QCOMPARE(m_dialer->dialledNumbers().size(), 1);
    // Several numbers: the first is dialled, never the field run together.
    QVERIFY(harness::tap(cellAt(2)->callButton));
    QCOMPARE(m_dialer->dialledNumbers(), (QStringList{"057186021234", "0571-1"}));

    // The same cell, given a row without certificates or count, shows neither.
    cell->configure(m_list->dataArray().at(1));
    QCOMPARE(cell->certImageNames(), QStringList());
    // A row without a count shows "0".
    QCOMPARE(cell->attentionLabel->text(), QStringLiteral("0"));
}

void TestLineList::rowOpensTheLineDetail()
{
    openList();
    // The detail request carries only the chosen row's line_id, and the pushed detail shows that
    // row's company.
    const QString third = m_list->dataArray().at(2).line_id;
    m_list->didSelectRowAtIndexPath(m_list->tableview(), {0, 2});
    QVERIFY(harness::waitForRequests(m_fixture.server, kDetail, 1));
    QVERIFY(harness::waitFor(harness::noRequestPending));
    QCOMPARE(harness::requestsOf(m_fixture.server, kDetail).first().fields, (QVariantMap{{"line_id", third}}));
    auto *detail = dynamic_cast<LineDetailViewController *>(m_stack->topViewController());
    QVERIFY(detail);
    QCOMPARE(detail->company_nameLabel->text(), m_list->dataArray().at(2).cust_name);
    QVERIFY(!detail->branch_telLabel->text().isEmpty());
    harness::saveScreenshot(QStringLiteral("linelist"), QStringLiteral("line-detail"));
}

// Regions run together, a null third part leaves two; a null transit time keeps the label's text; the
// domain code shows as its name; the branch address is the street address alone.
void TestLineList::detailFields()
{
    const QVariantMap line{{"cust_name", "杭州顺通物流有限公司"},
                           {"custom_province", "浙江省"},
                           {"custom_city", "杭州市"},
                           {"custom_country", QVariant()},
                           {"receiver_province", "广东省"},
                           {"receiver_city", "深圳市"},
                           {"receiver_country", "福田区"},
                           {"line_type", "整车"},
                           {"line_domain", 2},
                           {"line_feature", QVariant()},
                           {"line_rate", "重货0.45元/公斤"},
                           {"line_time", QVariant()},
                           {"remark", "节假日正常发车"}};
    const QVariantList branches{QVariantMap{{"branch_name", "深圳分公司"},
                                            {"branch_leader", QVariant()},
                                            {"branch_tel", "0755-1/0755-2"},
                                            {"branch_city", "深圳市"},
                                            {"branch_add", "福田区深南大道1号"}}};
    m_fixture.server.scriptReply(
        kDetail, ScriptedReply::envelope(envelope(1, QVariantMap{{"line", line}, {"branch", branches}})));
    // The detail is opened directly as root with line_id 17, without the list. Its request is
    // awaited before any field is read.
    auto detail = std::make_shared<LineDetailViewController>();
    detail->setLine_id(QStringLiteral("17"));
    m_stack = std::make_shared<kit::NavigationController>(detail);
    m_fixture.setRoot(m_stack);
    QVERIFY(harness::waitForRequests(m_fixture.server, kDetail, 1));
    QVERIFY(harness::waitFor(harness::noRequestPending));
    QWidget *view = detail->view();
    QCOMPARE(labelText(view, "company_nameLabel"), QStringLiteral("杭州顺通物流有限公司"));
    QCOMPARE(labelText(view, "custom_cityLabel"), QStringLiteral("浙江省杭州市"));
    QCOMPARE(labelText(view, "receiver_cityLabel"), QStringLiteral("广东省深圳市福田区"));
    QCOMPARE(labelText(view, "line_typeLabel"), QStringLiteral("整车"));
    // Code 2 shows the same name as the filter's transport choice with param "2".
    QCOMPARE(labelText(view, "line_domainLabel"), QStringLiteral("冷链运输"));
    QCOMPARE(labelText(view, "line_featureLabel"), QString());
    QCOMPARE(labelText(view, "line_timeLabel"), QStringLiteral("暂无"));
    QCOMPARE(labelText(view, "line_remarkTextview"), QStringLiteral("节假日正常发车"));
    QCOMPARE(labelText(view, "branch_leaderLabel"), QString());
    QCOMPARE(labelText(view, "branch_addLabel"), QStringLiteral("福田区深南大道1号"));
    // branchTel keeps the whole field, both numbers and the slash between them.
    QCOMPARE(detail->branchTel(), QStringLiteral("0755-1/0755-2"));
    harness::saveScreenshot(QStringLiteral("linelist"), QStringLiteral("detail-fields"));
    verifyInertButtons(m_fixture.server, *m_stack, detail.get(),
                       {"collectBtn", "shareBtn", "addressBtn", "linePriceBtn"});
}

LUMETRA_TEST_MAIN(TestLineList)
#include "tst_linelist.moc"
