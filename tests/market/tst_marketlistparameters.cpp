// The request parameters of the position-based market lists: the paging keys of a refresh and a next page, the
// position with six decimals and a "." under any locale, and a filter panel's keys set aside and handed back.
#include "api/AppWaybillService.h"
#include "harness/TestMain.h"
#include "market/MarketListParameters.h"

#include <clocale>

namespace {

MarketListParameters goodsParameters() { return MarketListParameters(api::app_waybill::kListKeys); }

} // namespace

class TestMarketListParameters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void paging_data();
    void paging();
    void positionIgnoresTheLocale();
    void choicesOutlivePaging();
    void filterKeysSetAsideAndHandedBack();
};

void TestMarketListParameters::paging_data()
{
    QTest::addColumn<QList<PageRequest>>("pages");
    QTest::addColumn<QVariantMap>("sent");
    QTest::newRow("first page") << QList<PageRequest>{{1, {}}} << QVariantMap{{"page", "1"}};
    QTest::newRow("next page") << QList<PageRequest>{{1, {}}, {2, "HY-10"}}
                               << QVariantMap{{"page", "2"}, {"action", "next"}, {"order_no", "HY-10"}};
    QTest::newRow("next page before any row: no cursor")
        << QList<PageRequest>{{2, {}}} << QVariantMap{{"page", "2"}, {"action", "next"}};
    QTest::newRow("a refresh drops action and cursor")
        << QList<PageRequest>{{3, "HY-20"}, {1, {}}} << QVariantMap{{"page", "1"}};
}

void TestMarketListParameters::paging()
{
    QFETCH(QList<PageRequest>, pages);
    QFETCH(QVariantMap, sent);
    MarketListParameters parameters = goodsParameters();
    for (const PageRequest &page : pages)
        parameters.setPage(page);
    QCOMPARE(parameters.selectedParams(), sent);
}

void TestMarketListParameters::positionIgnoresTheLocale()
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Also the C library's numbers, where the system has a comma locale at all.
    const QByteArray cNumeric = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    MarketListParameters parameters = goodsParameters();
    parameters.setPosition(30.2741234567, -120.1551);
    std::setlocale(LC_NUMERIC, cNumeric.constData());
    QLocale::setDefault(previous);
    QCOMPARE(parameters.selectedParams(), (QVariantMap{{"latitude", "30.274123"}, {"logintude", "-120.155100"}}));
}

void TestMarketListParameters::choicesOutlivePaging()
{
    MarketListParameters parameters = goodsParameters();
    parameters.setAccount("100001");
    parameters.setSortField("line_id");
    parameters.setDistance("3");
    parameters.setPosition(30.27, 120.15);
    parameters.setPage({2, "HY-10"});
    parameters.setPage({1, {}});
    QCOMPARE(parameters.selectedParams(), (QVariantMap{{"account", "100001"},
                                                       {"sort_field", "line_id"},
                                                       {"distance", "3"},
                                                       {"page", "1"},
                                                       {"latitude", "30.270000"},
                                                       {"logintude", "120.150000"}}));
    parameters.setAccount(QString());
    QVERIFY(!parameters.selectedParams().contains("account"));
}

void TestMarketListParameters::filterKeysSetAsideAndHandedBack()
{
    MarketListParameters parameters = goodsParameters();
    parameters.setPage({1, {}});
    parameters.setValuesForKeys({{"custom_city", "浙江省,杭州市"}, {"time", "3"}, {"goods_type", "冷链"}});
    parameters.setAsideKeys(api::app_waybill::kFilterKeys);
    QCOMPARE(parameters.selectedParams(), (QVariantMap{{"page", "1"}}));
    parameters.restoreSetAside();
    QCOMPARE(parameters.selectedParams(),
             (QVariantMap{{"page", "1"}, {"custom_city", "浙江省,杭州市"}, {"time", "3"}, {"goods_type", "冷链"}}));

    // A confirm replaces what was set aside; a later panel closed without a confirm gives back the confirmed keys.
    parameters.setAsideKeys(api::app_waybill::kFilterKeys);
    parameters.setValuesForKeys({{"goods_weight", "1-5"}, {"page", QVariant::fromValue(nullptr)}});
    QCOMPARE(parameters.selectedParams(), (QVariantMap{{"goods_weight", "1-5"}}));
    parameters.setAsideKeys(api::app_waybill::kFilterKeys);
    QVERIFY(parameters.selectedParams().isEmpty());
    parameters.restoreSetAside();
    QCOMPARE(parameters.selectedParams(), (QVariantMap{{"goods_weight", "1-5"}}));
}

LUMETRA_TEST_MAIN(TestMarketListParameters)
#include "tst_marketlistparameters.moc"
