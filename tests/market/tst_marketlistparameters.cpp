// The request parameters of the position-based market lists: a refresh and a next page change only the page, the
// choices outlive paging, and a filter panel's choices are set aside and handed back. What each sends is the
// service file's (tests/api/tst_services.cpp).
#include "api/AppWaybillService.h"
#include "harness/TestMain.h"
#include "market/MarketListParameters.h"

using api::app_waybill::GoodsFilter;
using GoodsParameters = MarketListParameters<GoodsFilter>;

Q_DECLARE_METATYPE(api::ListPage)

class TestMarketListParameters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void paging_data();
    void paging();
    void choicesOutlivePaging();
    void filterSetAsideAndHandedBack();
};

void TestMarketListParameters::paging_data()
{
    QTest::addColumn<QList<PageRequest>>("pages");
    QTest::addColumn<api::ListPage>("sent");
    QTest::newRow("first page") << QList<PageRequest>{{1, {}}} << api::ListPage{1, {}};
    QTest::newRow("next page") << QList<PageRequest>{{1, {}}, {2, "HY-10"}} << api::ListPage{2, "HY-10"};
    QTest::newRow("next page before any row: no cursor") << QList<PageRequest>{{2, {}}} << api::ListPage{2, {}};
    QTest::newRow("a refresh drops the cursor") << QList<PageRequest>{{3, "HY-20"}, {1, {}}} << api::ListPage{1, {}};
}

void TestMarketListParameters::paging()
{
    QFETCH(QList<PageRequest>, pages);
    QFETCH(api::ListPage, sent);
    GoodsParameters parameters;
    for (const PageRequest &page : pages)
        parameters.setPage(page);
    QCOMPARE(parameters.selectedParams().page, sent);
}

void TestMarketListParameters::choicesOutlivePaging()
{
    GoodsParameters parameters;
    parameters.nearby().account = "100001";
    parameters.nearby().sortField = "line_id";
    parameters.nearby().distance = "3";
    parameters.nearby().position = api::Degrees{30.27, 120.15};
    parameters.setFilter({.goods_type = "冷链"});
    parameters.setPage({2, "HY-10"});
    parameters.setPage({1, {}});
    api::app_waybill::ListParams expected;
    expected.account = "100001";
    expected.sortField = "line_id";
    expected.distance = "3";
    expected.position = api::Degrees{30.27, 120.15};
    expected.filter.goods_type = "冷链";
    QCOMPARE(parameters.selectedParams(), expected);
}

void TestMarketListParameters::filterSetAsideAndHandedBack()
{
    GoodsParameters parameters;
    parameters.setPage({1, {}});
    const GoodsFilter chosen{.custom_city = "浙江省,杭州市", .goods_type = "冷链", .time = "3"};
    parameters.setFilter(chosen);
    parameters.setAsideFilter();
    QCOMPARE(parameters.selectedParams().filter, GoodsFilter{});
    QCOMPARE(parameters.selectedParams().page, (api::ListPage{1, {}}));
    parameters.restoreSetAside();
    QCOMPARE(parameters.selectedParams().filter, chosen);

    // A confirm replaces what was set aside; a later panel closed without a confirm gives back the confirmed choice.
    parameters.setAsideFilter();
    parameters.setFilter({.goods_weight = "1-5"});
    QCOMPARE(parameters.selectedParams().filter, (GoodsFilter{.goods_weight = "1-5"}));
    parameters.setAsideFilter();
    QCOMPARE(parameters.selectedParams().filter, GoodsFilter{});
    parameters.restoreSetAside();
    QCOMPARE(parameters.selectedParams().filter, (GoodsFilter{.goods_weight = "1-5"}));
    // Handed back once only.
    parameters.restoreSetAside();
    QCOMPARE(parameters.selectedParams().filter, (GoodsFilter{.goods_weight = "1-5"}));
}

LUMETRA_TEST_MAIN(TestMarketListParameters)
#include "tst_marketlistparameters.moc"
