// The vehicle-source row: the model keeps what the row shows of a reply row (null left empty, numbers as
// text, the distance as a number), the plate a guest sees (characters masked, not bytes; short plates mask what they
// have) and the cell's texts, badge and chips.
#include "common/KeyValueCoding.h"
#include "harness/TestMain.h"
#include "kit/views/CollectionView.h"
#include "kit/views/ImageView.h"
#include "kit/views/Label.h"
#include "kit/views/Screen.h"
#include "market/CheyuanCityChip.h"
#include "market/CheyuanModel.h"
#include "market/CheyuanTableViewCell.h"

#include <QPushButton>

// These tests build models and cells directly from reply rows, with no server and no navigation.
class TestVehicleRows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void modelTakesTheReplyRow();
    void plateText_data();
    void plateText();
    void cellShowsTheOffer_data();
    void cellShowsTheOffer();
    void shownAgainKeepsItsChips();
    void chipsFitTheRow_data();
    void chipsFitTheRow();
    void callButtonRunsTheBlock();
};

namespace {

// Only chips visible in their window are counted, so reused chips that are hidden are skipped. The
// texts are sorted so layout order does not matter.
QStringList chipTexts(const QList<QPushButton *> &chips)
{
    QStringList texts;
    for (const QPushButton *chip : chips)
        if (chip->isVisibleTo(chip->window()))
            texts << chip->text();
    texts.sort();
    return texts;
}

} // namespace

void TestVehicleRows::modelTakesTheReplyRow()
{
    // The row mixes types: distance and car_length are numbers, car_tel is null, and cert is a
    // list of strings.
    const QVariantMap row = {{"carbill_no", "CY2612140007"},
                             {"distance", 12.34},
                             {"car_length", 9.6},
                             {"car_tel", QVariant::fromValue(nullptr)},
                             {"cert", QVariantList{"2", "1"}},
                             {"common_city", QVariantList{"杭州市", "上海市"}},
                             {"car_img", "http://127.0.0.1/u/1"}};
    // The non-map entry is dropped and the empty map is kept, which gives two models.
    const QList<CheyuanModel> models = modelsWithArray<CheyuanModel>({row, "not a row", QVariantMap()});
    QCOMPARE(models.size(), 2);
    const CheyuanModel &model = models.first();
    QCOMPARE(model.carbill_no, QStringLiteral("CY2612140007"));
    QCOMPARE(model.distance, 12.34f);
    // The numeric length 9.6 is kept as the text "9.6", while distance stays a float.
    QCOMPARE(model.car_length, QStringLiteral("9.6"));
    // A null field stays a null string rather than becoming text.
    QVERIFY(model.car_tel.isNull());
    QVERIFY(model.hasCert);
    QCOMPARE(model.common_city, (QStringList{"杭州市", "上海市"}));
    QCOMPARE(model.car_img, QStringLiteral("http://127.0.0.1/u/1"));
    // An empty row: nothing present, no badge.
    QVERIFY(models.last().car_driver.isNull());
    QCOMPARE(models.last().distance, 0.0f);
    QVERIFY(!models.last().hasCert);
}

void TestVehicleRows::plateText_data()
{
    QTest::addColumn<QString>("plate");
    QTest::addColumn<bool>("masked");
    QTest::addColumn<QString>("shown");
    // Masking counts characters. The third to fifth characters become three stars: 浙A12345 keeps
    // 浙A and 45, and the eight-character plate keeps 沪A and 345.
    QTest::newRow("seven characters, guest") << "浙A12345" << true << "浙A***45";
    QTest::newRow("seven characters, logged in") << "浙A12345" << false << "浙A12345";
    QTest::newRow("eight characters (new energy)") << "沪AD12345" << true << "沪A***345";
    // A four-character plate has only two characters after the first two, so it gets two stars.
    // Two characters or an empty plate pass through unchanged.
    QTest::newRow("four characters mask only what they have") << "浙A12" << true << "浙A**";
    QTest::newRow("two characters") << "浙A" << true << "浙A";
    QTest::newRow("no plate") << QString() << true << QString();
}

void TestVehicleRows::plateText()
{
    QFETCH(QString, plate);
    QFETCH(bool, masked);
    QFETCH(QString, shown);
    QCOMPARE(CheyuanTableViewCell::plateText(plate, masked), shown);
}

void TestVehicleRows::cellShowsTheOffer_data()
{
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<bool>("badge");
    QTest::addColumn<int>("chips");

    // The type and length are joined with a space and followed by 米. The distance text "12.34" is
    // shown with one decimal, as 12.3.
    QTest::newRow("12.34 km, two certificates, three cities")
        << QVariantMap{{"car_type", "厢式车"},
                       {"car_length", "4.2"},
                       {"distance", "12.34"},
                       {"cert", QVariantList{"1", "3"}},
                       {"common_city", QVariantList{"杭州市", "上海市", "南京市"}}}
        << "厢式车 4.2米"
        << "距离12.3公里" << true << 3;
    // The integer length 13 shows as "13". A missing distance reads as 0.0, and an empty cert list
    // shows no badge.
    QTest::newRow("no distance, no certificate, no cities")
        << QVariantMap{{"car_type", "平板车"}, {"car_length", 13}, {"cert", QVariantList{}}} << "平板车 13米"
        << "距离0.0公里" << false << 0;
}

void TestVehicleRows::cellShowsTheOffer()
{
    QFETCH(QVariantMap, row);
    QFETCH(QString, type);
    QFETCH(QString, distance);
    QFETCH(bool, badge);
    QFETCH(int, chips);

    row.insert("car_driver", "王建国");
    row.insert("car_no", "浙A12345");
    row.insert("car_city", "杭州市西湖区");
    CheyuanTableViewCell cell;
    cell.resize(414, 204);
    cell.show();
    // The second argument masks the plate, which is why every row here expects 浙A***45.
    cell.showOffer(CheyuanModel::fromReplyRow(row), true);
    QCOMPARE(cell.Name->text(), QStringLiteral("王建国"));
    QCOMPARE(cell.chepaiNumber->text(), QStringLiteral("浙A***45"));
    QCOMPARE(cell.Cartype->text(), type);
    QCOMPARE(cell.address->text(), QStringLiteral("杭州市西湖区"));
    QCOMPARE(cell.distance->text(), distance);
    QCOMPARE(cell.subtitleImageview->isVisible(), badge);
    // The chip count must match both the cell's data array and the number of items in the strip's
    // section 0.
    QCOMPARE(cell.collectionViewDataArray().size(), chips);
    QCOMPARE(cell.addressCollectionView->numberOfItemsInSection(0), chips);
}

// Rows are shown again at every scroll step: a reused cell restyles the chips it has instead of making new ones.
void TestVehicleRows::shownAgainKeepsItsChips()
{
    CheyuanTableViewCell cell;
    cell.resize(414, 204);
    cell.show();
    const auto show = [&cell](const QVariantList &cities) {
        cell.showOffer(CheyuanModel::fromReplyRow(QVariantMap{{"common_city", cities}}), true);
    };
    show({"杭州市", "上海市", "南京市"});
    const QList<QPushButton *> chips = cell.addressCollectionView->findChildren<QPushButton *>();
    QCOMPARE(chipTexts(chips), (QStringList{"上海市", "南京市", "杭州市"}));
    show({"苏州市", "宁波市", "合肥市"});
    // The pointer lists are compared, so the same chip objects are reused. With one city the two
    // spare chips stay but are hidden, which chipTexts skips.
    QVERIFY(cell.addressCollectionView->findChildren<QPushButton *>() == chips);
    QCOMPARE(chipTexts(chips), (QStringList{"合肥市", "宁波市", "苏州市"}));
    show({"温州市"});
    QVERIFY(cell.addressCollectionView->findChildren<QPushButton *>() == chips);
    QCOMPARE(chipTexts(chips), QStringList{"温州市"});
}

void TestVehicleRows::chipsFitTheRow_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("414x736") << QSize(414, 736);
    QTest::newRow("320x568") << QSize(320, 568);
}

// Each city chip lies whole inside its strip and its row, tall enough for its city's line with room above and
// below, and the strip stays above the address line.
void TestVehicleRows::chipsFitTheRow()
{
    QFETCH(QSize, screen);
    // The screen size is set globally. The cell lives in the inner block so it is destroyed before
    // the phone size is restored at the end.
    kit::Screen::setSize(screen);
    {
        CheyuanTableViewCell cell;
        cell.resize(kit::Screen::width(), int(kit::Screen::h(612)));
        cell.show();
        // The long city name checks that the width grows with the text, not just the height.
        cell.showOffer(CheyuanModel::fromReplyRow(QVariantMap{{"common_city", QVariantList{"杭州市", "乌鲁木齐市"}},
                                                              {"car_city", "杭州市西湖区"}}),
                       true);
        QVERIFY(QTest::qWaitForWindowExposed(&cell));
        kit::CollectionView *strip = cell.addressCollectionView;
        const QList<CheyuanCityChip *> chips = strip->findChildren<CheyuanCityChip *>();
        QCOMPARE(chips.size(), 2);
        // The strip's rectangle is mapped into cell coordinates so it can be compared with the
        // address line and the cell's bounds.
        const QRect stripInCell(strip->mapTo(&cell, QPoint()), strip->size());
        QVERIFY(stripInCell.bottom() < cell.address->geometry().top());
        for (const CheyuanCityChip *chip : chips) {
            const QRect inStrip(chip->mapTo(strip, QPoint()), chip->size());
            QVERIFY2(strip->rect().contains(inStrip), qPrintable(chip->city()));
            QVERIFY2(cell.rect().contains(inStrip.translated(stripInCell.topLeft())), qPrintable(chip->city()));
            const QFontMetrics metrics(CheyuanCityChip::cityFont());
            // The chip needs at least 4 px beyond the font height for the room above and below,
            // and 2 px beyond the city text's width.
            QVERIFY2(chip->height() >= metrics.height() + 4, qPrintable(chip->city()));
            QVERIFY2(chip->width() >= metrics.horizontalAdvance(chip->city()) + 2, qPrintable(chip->city()));
        }
    }
    kit::Screen::setSize(harness::phoneSize());
}

void TestVehicleRows::callButtonRunsTheBlock()
{
    CheyuanTableViewCell cell;
    int calls = 0;
    // A click before callBlock is set must do nothing, so only the click after it is assigned is
    // counted, giving one call.
    cell.findChild<QPushButton *>("callButton")->click();
    cell.callBlock = [&calls] { ++calls; };
    cell.findChild<QPushButton *>("callButton")->click();
    QCOMPARE(calls, 1);
}

LUMETRA_TEST_MAIN(TestVehicleRows)
#include "tst_vehiclerows.moc"
