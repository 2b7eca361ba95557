// The goods-source row: the model keeps what goods rows show of a reply row (null left empty, numbers as text,
// route length and weight as numbers) and the cell shows route length, weight and remark in the market's formats.
#include "common/CustomLabel.h"
#include "common/HuoyuanModel.h"
#include "common/HuoyuanTableViewCell.h"
#include "common/KeyValueCoding.h"
#include "harness/TestMain.h"

#include <QAbstractButton>

namespace {

// Holds every message logged while the rows are parsed. A message handler is a plain function
// pointer and cannot capture, so the list lives at namespace scope.
QStringList g_logLines;

void recordLine(QtMsgType, const QMessageLogContext &, const QString &message) { g_logLines << message; }

} // namespace

class TestGoodsRows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void modelTakesTheReplyRow();
    void cellTexts_data();
    void cellTexts();
    void callButtonRunsTheBlock();
};

void TestGoodsRows::modelTakesTheReplyRow()
{
    // The row mixes value types: a double distance, an integer weight, a null phone, an empty
    // remark and a price given as text. It also carries two keys that goods rows do not keep, the
    // qualification list and an unknown key.
    const QVariantMap row = {{"order_no", "HY2612140007"},
                             {"distance", 12.345},
                             {"goods_weight", 3},
                             {"custom_tel", QVariant::fromValue(nullptr)},
                             {"remark", ""},
                             {"cert", QVariantList{"营业执照"}},
                             {"grab_price", "1500.0"},
                             {"new_server_field", "x"}};
    // Only the parse runs under the recording handler. The previous handler is restored before any
    // comparison, so a failing check still logs normally.
    const QtMessageHandler previous = qInstallMessageHandler(recordLine);
    const QList<HuoyuanModel> models = modelsWithArray<HuoyuanModel>({row, row});
    qInstallMessageHandler(previous);
    QCOMPARE(models.size(), 2);
    const HuoyuanModel &model = models.first();
    QCOMPARE(model.order_no, QStringLiteral("HY2612140007"));
    QCOMPARE(model.distance, 12.345f);
    QCOMPARE(model.goods_weight, 3.0f);
    QVERIFY(model.custom_tel.isNull());
    // An empty string stays a non-null empty string, unlike the null phone above, so a model can
    // still tell the two apart.
    QVERIFY(!model.remark.isNull());
    QVERIFY(model.remark.isEmpty());
    QCOMPARE(model.grab_price, QStringLiteral("1500.0"));
    // A row keeps only what goods rows show: the keys it leaves (the qualifications, a new key) are not logged
    // row after row.
    QVERIFY(g_logLines.isEmpty());
}

void TestGoodsRows::cellTexts_data()
{
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("remark");

    // Text numbers are parsed and shown with two decimals: "12.345" becomes 12.35 and "3" becomes
    // 3.00. An empty remark shows the placeholder, while a missing or null remark shows nothing.
    QTest::newRow("numbers with two decimals, empty remark")
        << QVariantMap{{"distance", "12.345"}, {"goods_weight", "3"}, {"remark", ""}} << "全程12.35千米"
        << "3.00吨"
        << "无";
    QTest::newRow("missing distance, weight and remark") << QVariantMap() << "全程0.00千米"
                                                         << "0.00吨"
                                                         << "";
    // Text that is no number at all gives 0.00. "12.5吨" still reads as 12.5 and shows as 12.50.
    QTest::newRow("null remark, text that is no number")
        << QVariantMap{{"distance", "远"}, {"goods_weight", "12.5吨"}, {"remark", QVariant::fromValue(nullptr)}}
        << "全程0.00千米"
        << "12.50吨"
        << "";
    QTest::newRow("a remark") << QVariantMap{{"distance", 800}, {"goods_weight", 0.5}, {"remark", "需要带尾板"}}
                              << "全程800.00千米"
                              << "0.50吨"
                              << "需要带尾板";
}

void TestGoodsRows::cellTexts()
{
    QFETCH(QVariantMap, row);
    QFETCH(QString, route);
    QFETCH(QString, weight);
    QFETCH(QString, remark);

    // The fixed fields are added to every data row, so only route, weight and remark differ from
    // row to row.
    QVariantMap full = row;
    full.insert("created_at", "2026-12-14 09:30");
    full.insert("custom_address", "浙江省杭州市西湖区文一路8号");
    full.insert("receiver_address", "上海市浦东新区港湾大道1号");
    full.insert("goods_name", "钢材");
    HuoyuanTableViewCell cell;
    cell.showOffer(HuoyuanModel::fromReplyRow(full));
    QCOMPARE(cell.timeLabel->text(), QStringLiteral("2026-12-14 09:30"));
    QCOMPARE(cell.quhuoLabel->text(), route);
    QCOMPARE(cell.startAddressLabel->text(), QStringLiteral("浙江省杭州市西湖区文一路8号"));
    QCOMPARE(cell.endAddressLabel->text(), QStringLiteral("上海市浦东新区港湾大道1号"));
    QCOMPARE(cell.goodsTypeLabel->text(), QStringLiteral("钢材"));
    QCOMPARE(cell.goosWeightLabel->text(), weight);
    QCOMPARE(cell.remarkLabel->text(), remark);
}

void TestGoodsRows::callButtonRunsTheBlock()
{
    HuoyuanTableViewCell cell;
    // Calling with no block set must simply return.
    cell.call(); // no block set: nothing happens
    int calls = 0;
    cell.callBlock = [&calls] { ++calls; };
    // The button is found by its object name, so renaming it in the cell breaks this check.
    auto *button = cell.findChild<QAbstractButton *>(QStringLiteral("callButton"));
    QVERIFY(button);
    button->click();
    QCOMPARE(calls, 1);
}

LUMETRA_TEST_MAIN(TestGoodsRows)
#include "tst_goodsrows.moc"
