// The in-transit and completed order details: the labels before and after the order's record in each entry,
// the receipt and damage grids with their footer/button rule, photo uploads (path and exact fields per entry,
// success reloads, failure does not), the full-window photo, calls, and the arrival of one order.
#include "WaybillTesting.h"
#include "api/AppBillService.h"
#include "common/FullWindowPhotoView.h"
#include "common/KeyValueCoding.h"
#include "common/Palette.h"
#include "harness/TestMain.h"
#include "kit/controllers/AlertController.h"
#include "kit/controllers/Storyboard.h"
#include "kit/controllers/Window.h"
#include "kit/core/UserDefaults.h"
#include "kit/testing/PhotoPickerDouble.h"
#include "kit/views/CollectionView.h"
#include "kit/views/ImageLoader.h"
#include "kit/views/ImageView.h"
#include "kit/views/Screen.h"
#include "kit/views/ScrollView.h"
#include "net/ReplyEnvelope.h"
#include "waybill/FooterCollectionReusableView.h"
#include "waybill/OrderCollectionViewCell.h"
#include "waybill/OrderInfoText.h"
#include "waybill/OrderdetailViewController.h"
#include "waybill/YiwanchengDetailViewController.h"

#include <QFontInfo>
#include <QPointer>
#include <QPushButton>

using namespace waybilltest;
using standin::ScriptedReply;

namespace {

// Actions for the two photo grids; the damage one keeps its spelling as the server names it.
const QString kReceiptUpload = QStringLiteral("app_bill/upload_receipt_image");
const QString kDamageUpload = QStringLiteral("app_bill/upload_damege_image");
// A null value put into record fields by nullVehicleFields.
const QVariant kNull = QVariant::fromValue(nullptr);

// count copies of one item; both the receipt and the damage lists use the receipt_url key. A count
// of 0 gives an empty list.
QVariantList photoItems(const QString &url, int count)
{
    QVariantList items;
    for (int i = 0; i < count; ++i)
        items.append(QVariantMap{{"receipt_url", url}});
    return items;
}

// Fields that fill every detail label checked after the record: "1234.5" shows "1234.50元" and
// "9.6" shows "9.60米", and the phone numbers carry spaces that the dialled numbers lose.
QVariantMap fullUser()
{
    return {{"custom_user", "陈立伟"},
            {"custom_tel", "0571-8888 6666"},
            {"receiver_user", "王海"},
            {"receiver_tel", "138 0000 0002"},
            {"goods_value", "1234.5"},
            {"car_length", "9.6"},
            {"car_type", "厢式货车"},
            {"distance", "320公里"},
            {"time", "2026-12-10 08:00"},
            {"remark", "含税"},
            {"arrival_date", "2026-12-11 17:30"}};
}

// The first order of the waybill at `index` of page 1 in `status`, as the orders list hands it over.
DaiyunshuSubModel orderOf(const QString &status, int index)
{
    QString tsNo;
    api::app_bill::get_ts_order_main_list(
        {"100001", "1"}, status, 1,
        [&](const ReplyEnvelope &reply) { tsNo = reply.resultList().value(index).toMap().value("ts_no").toString(); },
        [](const RequestError &) {});
    // An index past the page's end also leaves tsNo empty.
    if (!harness::waitFor([&] { return !tsNo.isEmpty(); }))
        return {};
    std::optional<DaiyunshuSubModel> order;
    api::app_bill::get_order_main_by_ts_no(
        {"100001", "1"}, status, 1, tsNo,
        [&](const ReplyEnvelope &reply) {
            // The first item of the result's "order" list, mapped field by field into the model.
            order = modelWithDictionary<DaiyunshuSubModel>(reply.resultMap().value("order").toList().value(0).toMap());
        },
        [](const RequestError &) {});
    harness::waitFor([&] { return order.has_value(); });
    // A failed or timed-out lookup yields an empty model, whose empty order_no initTestCase
    // rejects.
    return order.value_or(DaiyunshuSubModel());
}

// Only the order number, the addresses, the goods name and a weight of "12.5" carry over. A bill
// entry therefore has no phones, receiver or price before the record, and no ts_no in its uploads.
MyClientOrderBillModel billOf(const DaiyunshuSubModel &order)
{
    MyClientOrderBillModel bill;
    bill.order_no = order.order_no;
    bill.custom_address = order.custom_address;
    bill.receiver_address = order.receiver_address;
    bill.goods_name = order.goods_name;
    bill.goods_weight = QStringLiteral("12.5");
    return bill;
}

FooterCollectionReusableView *footerOf(kit::CollectionView *grid)
{
    // Assumes section 0's footer is a FooterCollectionReusableView; null if the grid has no
    // footer.
    return static_cast<FooterCollectionReusableView *>(grid->footerViewForSection(0));
}

// The order details go back through the same back control as every other screen (the chevron and the title of the
// screen below), not a "返回" text of their own.
bool backIsTheChevron()
{
    // The chevron is an icon, so a text-only back button fails here.
    auto *back = qobject_cast<QPushButton *>(harness::findByName(QStringLiteral("backButton")));
    return back && !back->icon().isNull();
}

} // namespace

// Qt Test runs these slots in declaration order, with init and cleanup around each test function
// and data row. The three seeded orders are fetched once in initTestCase; every test gets a new
// navigation root, picker double and stored position.
class TestPhotoDetails : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void inTransitShowsTheRowThenTheRecord();
    void completedEntriesShowWhatTheyWereHanded_data();
    void completedEntriesShowWhatTheyWereHanded();
    void nullVehicleFields_data();
    void nullVehicleFields();
    void footerOrButtonByPhotoCount_data();
    void footerOrButtonByPhotoCount();
    void failedLoadLeavesTheGridsEmpty_data();
    void failedLoadLeavesTheGridsEmpty();
    void uploadFieldsPerEntry_data();
    void uploadFieldsPerEntry();
    void uploadOutcomes_data();
    void uploadOutcomes();
    void thumbnailOpensFullWindow();
    void unloadedThumbnailOpensNothing();
    void billEntryCallsDialTheRecordsNumbers();
    void arrivalOutcomes_data();
    void arrivalOutcomes();
    void completedDetailWholeOnTheSmallestScreen();
    void arrivalOnceAndOnlyWhileOpen_data();
    void arrivalOnceAndOnlyWhileOpen();

private:
    // InTransit opens OrderdetailViewController with the order; CompletedOrder and Bill open
    // YiwanchengDetailViewController, with the order or with billOf of it.
    enum class Entry { InTransit, CompletedOrder, Bill };
    // The detail of `entry` for `order`, pushed over a plain root.
    std::shared_ptr<OrderPhotosViewController> open(Entry entry, const DaiyunshuSubModel &order);
    // open, then waits until the record request has been sent, has ended, and the activity
    // indicator is gone. The waits' results are not checked here; the test's own assertions fail
    // if the load never finished.
    std::shared_ptr<OrderPhotosViewController> openLoaded(Entry entry, const DaiyunshuSubModel &order);
    // "相册" on the upload sheet, and the album hands over one photo.
    void pickAlbumPhoto();

    harness::ScreenFixture m_fixture;
    // Binds to m_fixture's server, so m_fixture must stay declared above it.
    standin::Server &m_server = m_fixture.server;
    Doubles m_doubles;
    // A new one is installed in each init, so presentCount starts at zero in every test.
    std::shared_ptr<kit::PhotoPickerDouble> m_picker;
    // Root of every detail pushed by open; replaced in each init.
    std::shared_ptr<kit::NavigationController> m_navigation;
    // Seeded: four receipt and six damage photos; the second waybill's order has none.
    DaiyunshuSubModel m_travelling;
    DaiyunshuSubModel m_travellingBare;
    // Seeded: five receipt photos and one of damage.
    DaiyunshuSubModel m_completed;
};

void TestPhotoDetails::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    m_fixture.start({});
    m_server.seedDemo();
    registerWaybillScenes();
    // Index 0 and 1 of the in-transit list and index 0 of the arrived list.
    m_travelling = orderOf(QStringLiteral("已运输"), 0);
    m_travellingBare = orderOf(QStringLiteral("已运输"), 1);
    m_completed = orderOf(QStringLiteral("已到货"), 0);
    QVERIFY(!m_travelling.order_no.isEmpty() && !m_travellingBare.order_no.isEmpty());
    QVERIFY(!m_completed.order_no.isEmpty());
}

void TestPhotoDetails::cleanupTestCase()
{
    m_navigation.reset();
    m_fixture.stop();
}

void TestPhotoDetails::init()
{
    m_doubles.install();
    m_picker = std::make_shared<kit::PhotoPickerDouble>();
    // Installed before the screens are built, so the upload sheet's album choice reaches the
    // double.
    kit::Device::install<kit::PhotoPicker>(m_picker);
    harness::logIn();
    // The stored position that uploads send as latitude and logintude; the last row of
    // uploadFieldsPerEntry removes it.
    kit::UserDefaults::standard().setObject(QStringLiteral("30.27"), LoginState::kLatitude);
    kit::UserDefaults::standard().setObject(QStringLiteral("120.15"), LoginState::kLongitude);
    m_fixture.beginTest();
    // A plain root below each detail, so popping a detail leaves a screen that reports nothing.
    m_navigation = std::make_shared<kit::NavigationController>(std::make_shared<kit::ViewController>());
    m_fixture.setRoot(m_navigation);
}

void TestPhotoDetails::cleanup()
{
    // finishTest runs first; then the root goes, and settleScreens lets the closed screens finish
    // before the next init.
    m_fixture.finishTest();
    m_navigation.reset();
    m_fixture.setRoot(nullptr);
    harness::settleScreens();
}

std::shared_ptr<OrderPhotosViewController> TestPhotoDetails::open(Entry entry, const DaiyunshuSubModel &order)
{
    // Each branch keeps its concrete type long enough to set the model, then hands it on as the
    // shared base.
    std::shared_ptr<OrderPhotosViewController> detail;
    if (entry == Entry::InTransit) {
        auto inTransit = std::make_shared<OrderdetailViewController>();
        inTransit->setModel(order);
        detail = inTransit;
    } else {
        auto completed = std::make_shared<YiwanchengDetailViewController>();
        if (entry == Entry::Bill)
            completed->setClientModel(billOf(order));
        else
            completed->setModel(order);
        detail = completed;
    }
    // Pushed without animation and without waiting, so the first label checks see what the detail
    // shows before any record.
    m_navigation->pushViewController(detail, false);
    return detail;
}

std::shared_ptr<OrderPhotosViewController> TestPhotoDetails::openLoaded(Entry entry, const DaiyunshuSubModel &order)
{
    auto detail = open(entry, order);
    harness::waitForRequests(m_server, kOrderInfo, 1);
    // The indicator must be gone too, so a test starts only after the load's reply has been
    // applied.
    harness::waitFor([&] { return harness::noRequestPending() && !kit::Toast::isActivityShown(detail->view()); });
    return detail;
}

void TestPhotoDetails::pickAlbumPhoto()
{
    // The sheet is asked for by the tap before this call; it appears asynchronously.
    QVERIFY(harness::waitFor([] { return harness::visibleAlert() != nullptr; }));
    QCOMPARE(harness::visibleAlert()->message(), QStringLiteral("图片来源"));
    QVERIFY(harness::tapText(QStringLiteral("相册")));
    QVERIFY(harness::waitFor([this] { return m_picker->presentCount() == 1; }));
    // A 60x40 dark green image; the upload sends it as image/png.
    QImage photo(60, 40, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    // 4000 is passed through as it stands.
    m_picker->answer({kit::LibraryPhoto::fromImage(photo, 4000)});
}

void TestPhotoDetails::inTransitShowsTheRowThenTheRecord()
{
    // The 200 ms delay keeps the record away while the row's own texts are checked; the bare order
    // has no photos.
    m_server.scriptReply(kOrderInfo, ScriptedReply::envelope(recordReply(fullUser())).delayed(200));
    const DaiyunshuSubModel &order = m_travellingBare;
    open(Entry::InTransit, order);
    QCOMPARE(textOf("OrderNumber"), order.order_no);
    QCOMPARE(textOf("Time"), order.created_at);
    QCOMPARE(textOf("QishiAddress"), order.custom_address);
    QCOMPARE(textOf("ZhongzhiAddress"), order.receiver_address);
    QCOMPARE(textOf("Huowu"), order.goods_name);
    QCOMPARE(textOf("HuowuShuliang"), order.goods_count);
    QCOMPARE(textOf("Weituofang"), order.custom_name);
    QCOMPARE(textOf("Price"), waybill::yuan(order.goods_value));
    QVERIFY(textOf("Price").endsWith(QStringLiteral("元")));
    // Vehicle and distance come only from the record, so both are empty before it.
    QCOMPARE(textOf("HuocheLeixing"), QString());
    QCOMPARE(textOf("driveDistanceLabel"), QString());
    QVERIFY(harness::waitForRequests(m_server, kOrderInfo, 1));
    QCOMPARE(lastFields(m_server, kOrderInfo), driverBody({{"order_no", order.order_no}}));
    // Both vehicle fields in fullUser, joined as in vehicleText.
    QVERIFY(harness::waitFor([] { return textOf("HuocheLeixing") == QStringLiteral("9.60米 厢式货车"); }));
    QCOMPARE(textOf("driveDistanceLabel"), QStringLiteral("320公里"));
    QCOMPARE(textOf("driveTimeLabel"), QStringLiteral("2026-12-10 08:00"));
    QCOMPARE(textOf("OrderNumber"), order.order_no);
    QVERIFY(backIsTheChevron());
    harness::saveScreenshot("photodetails", "in-transit");
}

void TestPhotoDetails::completedEntriesShowWhatTheyWereHanded_data()
{
    QTest::addColumn<bool>("bill");
    QTest::newRow("order entry") << false;
    QTest::newRow("bill entry") << true;
}

void TestPhotoDetails::completedEntriesShowWhatTheyWereHanded()
{
    QFETCH(bool, bill);
    m_server.scriptReply(kOrderInfo, ScriptedReply::envelope(recordReply(fullUser())).delayed(200));
    DaiyunshuSubModel order = m_completed;
    // A copy with weight "12.5", the same one billOf sets, so both rows expect "12.50吨".
    order.goods_weight = QStringLiteral("12.5");
    open(bill ? Entry::Bill : Entry::CompletedOrder, order);
    QCOMPARE(textOf("DingdanNumberLabel"), order.order_no);
    QCOMPARE(textOf("StartAddressLabel"), order.custom_address);
    QCOMPARE(textOf("EndAddressLabel"), order.receiver_address);
    QCOMPARE(textOf("GoodsTypeLabel"), order.goods_name);
    QCOMPARE(textOf("GoodsSzieLabel"), QStringLiteral("12.50吨"));
    // A bill entry has only what billOf copied, so these start empty; an order entry shows the
    // order's own.
    QCOMPARE(textOf("PhoneNumberLabel"), bill ? QString() : order.custom_tel);
    QCOMPARE(textOf("ShouhuoNameLabel"), bill ? QString() : order.receiver_name);
    QCOMPARE(textOf("ShouhuoPhoneNumberLabel"), bill ? QString() : order.receiver_tel);
    QCOMPARE(textOf("Price"), bill ? QString() : waybill::yuan(order.goods_value));
    // The shipper comes only from the record, in both entries.
    QCOMPARE(textOf("FahuorenLabel"), QString());
    QVERIFY(harness::waitForRequests(m_server, kOrderInfo, 1));
    QCOMPARE(lastFields(m_server, kOrderInfo), driverBody({{"order_no", order.order_no}}));
    QVERIFY(harness::waitFor([] { return textOf("FahuorenLabel") == QStringLiteral("陈立伟"); }));
    QCOMPARE(textOf("PhoneNumberLabel"), QStringLiteral("0571-8888 6666"));
    QCOMPARE(textOf("ShouhuoNameLabel"), QStringLiteral("王海"));
    QCOMPARE(textOf("ShouhuoPhoneNumberLabel"), QStringLiteral("138 0000 0002"));
    QCOMPARE(textOf("Price"), QStringLiteral("1234.50元"));
    QCOMPARE(textOf("ServiceLabel"), QStringLiteral("厢式货车"));
    QCOMPARE(textOf("HuokuanServiceLabel"), QStringLiteral("9.60米"));
    QCOMPARE(textOf("DistanceLabel"), QStringLiteral("320公里"));
    QCOMPARE(textOf("YongcheTimeLabel"), QStringLiteral("2026-12-10 08:00"));
    QCOMPARE(textOf("FinishedTimeLabel"), QStringLiteral("2026-12-11 17:30"));
    QCOMPARE(textOf("BeizhuForPriceLabel"), QStringLiteral("含税"));
    // fullUser has no weight, so the handed-over one stays after the record.
    QCOMPARE(textOf("GoodsSzieLabel"), QStringLiteral("12.50吨"));
    QVERIFY(backIsTheChevron());
    harness::saveScreenshot("photodetails", bill ? "completed-bill-entry" : "completed-order-entry");
}

// The in-transit detail joins both fields into one label; the completed detail shows each alone. A
// null field leaves its label empty.
void TestPhotoDetails::nullVehicleFields_data()
{
    QTest::addColumn<QVariant>("length");
    QTest::addColumn<QVariant>("type");
    QTest::addColumn<QString>("combined");
    QTest::addColumn<QString>("lengthLabel");
    QTest::addColumn<QString>("typeLabel");
    QTest::newRow("both") << QVariant("9.6") << QVariant("厢式货车") << "9.60米 厢式货车"
                          << "9.60米"
                          << "厢式货车";
    QTest::newRow("null length") << kNull << QVariant("厢式货车") << "厢式货车"
                                 << ""
                                 << "厢式货车";
    QTest::newRow("null type") << QVariant("9.6") << kNull << "9.60米"
                               << "9.60米"
                               << "";
    QTest::newRow("both null") << kNull << kNull << ""
                               << ""
                               << "";
}

void TestPhotoDetails::nullVehicleFields()
{
    QFETCH(QVariant, length);
    QFETCH(QVariant, type);
    QFETCH(QString, combined);
    QFETCH(QString, lengthLabel);
    QFETCH(QString, typeLabel);
    QVariantMap user = fullUser();
    user.insert("car_length", length);
    user.insert("car_type", type);
    // always() lets the same reply answer both detail loads of the row.
    m_server.scriptReply(kOrderInfo, ScriptedReply::envelope(recordReply(user)).always());
    openLoaded(Entry::InTransit, m_travellingBare);
    QCOMPARE(textOf("driveDistanceLabel"), QStringLiteral("320公里"));
    QCOMPARE(textOf("HuocheLeixing"), combined);
    // The in-transit detail is popped before the completed one opens, so textOf finds only the
    // latter's labels.
    m_navigation->popViewControllerAnimated(false);
    openLoaded(Entry::CompletedOrder, m_completed);
    QCOMPARE(textOf("FahuorenLabel"), QStringLiteral("陈立伟"));
    QCOMPARE(textOf("HuokuanServiceLabel"), lengthLabel);
    QCOMPARE(textOf("ServiceLabel"), typeLabel);
}

// Each row has one grid below five and, in two rows, one at five, so each grid is seen on both
// sides of the rule.
void TestPhotoDetails::footerOrButtonByPhotoCount_data()
{
    QTest::addColumn<int>("receipts");
    QTest::addColumn<int>("damages");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("four and five") << 4 << 5;
    QTest::newRow("five and four") << 5 << 4;
}

// Up to four photos the footer adds one; from five on the grid's upload button does.
void TestPhotoDetails::footerOrButtonByPhotoCount()
{
    QFETCH(int, receipts);
    QFETCH(int, damages);
    // A URL on the server whose image does not load (see unloadedThumbnailOpensNothing), so only
    // the counts matter here.
    const QString url = m_server.baseUrl().toString() + "/uploads/none.png";
    m_server.scriptReply(kOrderInfo, ScriptedReply::envelope(
                                         recordReply(fullUser(), photoItems(url, receipts), photoItems(url, damages))));
    auto detail = openLoaded(Entry::InTransit, m_travellingBare);
    const QList<QPair<kit::CollectionView *, int>> grids
        = {{detail->receiptGrid(), receipts}, {detail->damageGrid(), damages}};
    const QList<QPushButton *> buttons = {detail->uploadHuidanPhotosButton, detail->uploadHuosunPhotosButton};
    for (int i = 0; i < grids.size(); ++i) {
        kit::CollectionView *grid = grids.at(i).first;
        const int count = grids.at(i).second;
        QCOMPARE(grid->numberOfItemsInSection(0), count);
        QCOMPARE(grid->visibleCells().size(), count);
        QVERIFY(footerOf(grid));
        // The rule: footer for fewer than five items, upload button from five on; 0 and 4 show the
        // footer, 5 the button.
        QCOMPARE(footerOf(grid)->isVisible(), count < 5);
        QCOMPARE(buttons.at(i)->isVisible(), count >= 5);
    }
    QCOMPARE(detail->receiptGrid()->objectName(), QStringLiteral("huidanCollectionView"));
    QCOMPARE(detail->damageGrid()->objectName(), QStringLiteral("huosunCollectionView"));
    // Square thumbnails of 160/1242 of the width after a 10/414 inset; the footer 190/1242 wide.
    const qreal side = kit::Screen::w(160);
    // A grid with no items has no first frame to check.
    if (receipts > 0)
        QCOMPARE(detail->receiptGrid()->frameForItemAtIndexPath({0, 0}),
                 QRectF(kit::Screen::width() * 10 / 414.0, 0, side, side));
    // A tolerance of 1 pixel for the rounded footer width.
    QVERIFY(qAbs(footerOf(detail->receiptGrid())->width() - kit::Screen::w(190)) <= 1);
    harness::saveScreenshot("photodetails", QStringLiteral("grids-%1-%2").arg(receipts).arg(damages));
}

void TestPhotoDetails::failedLoadLeavesTheGridsEmpty_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("toast");
    QTest::newRow("refused") << "refused"
                             << "刷新失败";
    QTest::newRow("not JSON") << "not json"
                              << "刷新失败";
    QTest::newRow("transport failure") << "transport"
                                       << "服务器错误。。。";
}

// A reload empties both grids at once; a reload that fails leaves them empty and the labels as they were.
void TestPhotoDetails::failedLoadLeavesTheGridsEmpty()
{
    QFETCH(QString, reply);
    QFETCH(QString, toast);
    // The seeded completed order has five receipt photos, so the upload button shows before the
    // reload.
    auto detail = openLoaded(Entry::CompletedOrder, m_completed);
    QCOMPARE(detail->receiptGrid()->numberOfItemsInSection(0), 5);
    const QString shipper = textOf("FahuorenLabel");
    scriptOutcome(m_server, kOrderInfo, reply);
    // Called directly: the indicator shows and both grids empty at once, before any answer.
    detail->requestWithParams();
    QVERIFY(kit::Toast::isActivityShown(detail->view()));
    QCOMPARE(detail->receiptGrid()->numberOfItemsInSection(0), 0);
    QCOMPARE(detail->damageGrid()->numberOfItemsInSection(0), 0);
    // A refusal stands in the middle of the screen's own view; a transport failure in the window's.
    const QString shown = reply == "transport" ? toast : harness::toastOn(detail->view(), toast);
    QVERIFY2(harness::waitFor([&] { return toasts().contains(shown); }), qPrintable(toasts().join(u'|')));
    QVERIFY(!kit::Toast::isActivityShown(detail->view()));
    // With the arrays empty the count is 0, below five, so the footer shows and the button hides.
    QVERIFY(detail->huidanDataArray.isEmpty() && detail->huosunDataArray.isEmpty());
    QCOMPARE(detail->receiptGrid()->numberOfItemsInSection(0), 0);
    QVERIFY(footerOf(detail->receiptGrid())->isVisible());
    QVERIFY(!detail->uploadHuidanPhotosButton->isVisible());
    // A failed reload does not touch the labels the first load filled.
    QCOMPARE(textOf("FahuorenLabel"), shipper);
}

void TestPhotoDetails::uploadFieldsPerEntry_data()
{
    // "receipt" and "damage" upload through the grid's footer, "damage button" through the upload
    // button; position false removes the stored position first.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<bool>("position");
    QTest::newRow("in transit, receipt footer") << int(Entry::InTransit) << "receipt" << true;
    QTest::newRow("in transit, damage button") << int(Entry::InTransit) << "damage button" << true;
    QTest::newRow("completed order, damage footer") << int(Entry::CompletedOrder) << "damage" << true;
    QTest::newRow("bill, damage footer") << int(Entry::Bill) << "damage" << true;
    QTest::newRow("no stored position") << int(Entry::InTransit) << "damage" << false;
}

void TestPhotoDetails::uploadFieldsPerEntry()
{
    QFETCH(int, entry);
    QFETCH(QString, grid);
    QFETCH(bool, position);
    if (!position) {
        kit::UserDefaults::standard().removeObjectForKey(LoginState::kLatitude);
        kit::UserDefaults::standard().removeObjectForKey(LoginState::kLongitude);
    }
    const bool buttonWanted = grid == "damage button";
    // The button shows only from five photos, so that row needs m_travelling with its six damage
    // photos. Other in-transit rows use the bare order, footer shown; completed and bill rows use
    // m_completed, whose one damage photo still shows the footer.
    const DaiyunshuSubModel order = buttonWanted                     ? m_travelling
                                    : entry == int(Entry::InTransit) ? m_travellingBare
                                                                     : m_completed;
    auto detail = openLoaded(Entry(entry), order);
    kit::CollectionView *collection = grid == "receipt" ? detail->receiptGrid() : detail->damageGrid();
    const int before = collection->numberOfItemsInSection(0);
    if (buttonWanted)
        QVERIFY(harness::tap(detail->uploadHuosunPhotosButton));
    else
        QVERIFY(harness::tap(footerOf(collection)->addButton));
    pickAlbumPhoto();
    // Both damage rows go to the damage action.
    const QString action = grid == "receipt" ? kReceiptUpload : kDamageUpload;
    QVERIFY(harness::waitForRequests(m_server, action, 1));
    // Driver fields plus order_no; ts_no except for a bill entry, which billOf leaves without one;
    // the position only while it is stored.
    QVariantMap expected = driverBody({{"order_no", order.order_no}});
    if (entry != int(Entry::Bill))
        expected.insert("ts_no", order.ts_no);
    if (position)
        expected.insert({{"latitude", "30.27"}, {"logintude", "120.15"}});
    // The last one sent; the fields are compared whole, so an extra field fails too.
    const standin::JournalEntry sent = harness::requestsOf(m_server, action).last();
    QCOMPARE(sent.fields, expected);
    QCOMPARE(sent.files.size(), 1);
    QCOMPARE(sent.files.first().field, QStringLiteral("file"));
    QCOMPARE(sent.files.first().contentType, QStringLiteral("image/png"));
    // The grid shows one more item once the reload after the upload's success has been applied.
    QVERIFY(harness::waitFor([&] { return collection->numberOfItemsInSection(0) == before + 1; }));
    QVERIFY(toasts().contains(QStringLiteral("上传成功")));
}

// loads counts order-info requests: the first load, plus the reload after a successful upload.
void TestPhotoDetails::uploadOutcomes_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<int>("loads");
    QTest::newRow("uploaded") << "ok"
                              << "上传成功" << 2;
    QTest::newRow("refused") << "refused"
                             << "上传失败" << 1;
    QTest::newRow("transport failure") << "transport"
                                       << "上传失败" << 1;
}

// Success reloads the record (the activity indicator shows again while it loads); failure reloads nothing.
void TestPhotoDetails::uploadOutcomes()
{
    QFETCH(QString, reply);
    QFETCH(QString, toast);
    QFETCH(int, loads);
    auto detail = openLoaded(Entry::CompletedOrder, m_completed);
    // The upload's outcome, then a 300 ms record, so the reload is still in flight when the toast
    // is checked.
    scriptOutcome(m_server, kReceiptUpload, reply);
    m_server.scriptReply(kOrderInfo, ScriptedReply::envelope(recordReply(fullUser())).delayed(300));
    // m_completed has five receipt photos, so the grid's upload button is the way in.
    QVERIFY(harness::tap(detail->uploadHuidanPhotosButton));
    pickAlbumPhoto();
    QVERIFY(kit::Toast::isActivityShown(detail->view()));
    QVERIFY(harness::waitFor([&] { return toasts().contains(toast); }));
    // On success the reload is running: indicator shown and grid emptied; on failure nothing loads
    // and the five items stay.
    QCOMPARE(kit::Toast::isActivityShown(detail->view()), loads == 2);
    QCOMPARE(detail->receiptGrid()->numberOfItemsInSection(0), loads == 2 ? 0 : 5);
    QVERIFY(harness::waitFor([] { return harness::noRequestPending(); }));
    QCOMPARE(harness::requestsOf(m_server, kOrderInfo).size(), loads);
    QVERIFY(!kit::Toast::isActivityShown(detail->view()));
    // The upload sheet does not open the full-window photo.
    QVERIFY(!harness::findByName(QStringLiteral("fullWindowPhoto")));
}

void TestPhotoDetails::thumbnailOpensFullWindow()
{
    // m_travelling has four receipt photos, so the item at {0, 1} exists.
    auto detail = openLoaded(Entry::InTransit, m_travelling);
    kit::CollectionView *grid = detail->receiptGrid();
    QCOMPARE(grid->numberOfItemsInSection(0), 4);
    auto *cell = static_cast<OrderCollectionViewCell *>(grid->cellForItemAtIndexPath({0, 1}));
    QVERIFY(harness::waitFor([cell] { return !cell->imageView->image().isNull(); }));
    const QImage image = cell->imageView->image();
    kit::Window *window = kit::Window::keyWindow();
    // The thumbnail's rect in window coordinates, which the detail stores in oldframe when it
    // opens the photo.
    const QRect thumbnail(window->mapFromGlobal(cell->imageView->mapToGlobal(QPoint(0, 0))), cell->imageView->size());
    QVERIFY(harness::tap(cell));
    QPointer<FullWindowPhotoView> background = window->findChild<FullWindowPhotoView *>();
    QVERIFY(background);
    QCOMPARE(detail->oldframe, thumbnail);
    QCOMPARE(background->geometry(), QRect(0, 0, kit::Screen::width(), kit::Screen::height()));
    QCOMPARE(background->alpha(), 1.0);
    // The photo is scaled to the screen's width, keeping its aspect: a 200x100 image on a 414-wide
    // screen gives 207, set halfway down the free height.
    const int height = qRound(image.height() * qreal(kit::Screen::width()) / image.width());
    QCOMPARE(background->imageView->geometry(),
             QRect(0, (kit::Screen::height() - height) / 2, kit::Screen::width(), height));
    harness::saveScreenshot("photodetails", "full-window-photo");
    QVERIFY(harness::tap(background.data()));
    // After the tap the view is either gone or has its image back on the thumbnail's rect; the
    // QPointer becomes null once it is deleted.
    QVERIFY(!background || background->imageView->geometry() == thumbnail);
    QVERIFY(harness::waitFor([&] { return background.isNull(); }));
}

void TestPhotoDetails::unloadedThumbnailOpensNothing()
{
    const QString url = m_server.baseUrl().toString() + "/uploads/none.png";
    // Two items whose image does not load.
    m_server.scriptReply(kOrderInfo, ScriptedReply::envelope(recordReply(fullUser(), photoItems(url, 2))));
    auto detail = openLoaded(Entry::InTransit, m_travellingBare);
    auto *cell = static_cast<OrderCollectionViewCell *>(detail->receiptGrid()->cellForItemAtIndexPath({0, 0}));
    // The loader must be idle first, so the null image is final and not still loading.
    QVERIFY(harness::waitFor([] { return !kit::ImageLoader::shared().isLoading(); }));
    QVERIFY(cell->imageView->image().isNull());
    QVERIFY(harness::tap(cell));
    QVERIFY(!kit::Window::keyWindow()->findChild<FullWindowPhotoView *>());
}

// Until the record has come, the bill entry has no numbers to dial; then both calls use the record's, with
// dial characters only.
void TestPhotoDetails::billEntryCallsDialTheRecordsNumbers()
{
    // The 300 ms delay keeps the record away while the first calls are made.
    m_server.scriptReply(kOrderInfo, ScriptedReply::envelope(recordReply(fullUser())).delayed(300));
    auto detail = std::dynamic_pointer_cast<YiwanchengDetailViewController>(open(Entry::Bill, m_completed));
    // Each pass taps CallButton, picks the shipper and then the receiver in the sheet, and waits
    // for it to close.
    const auto callBoth = [] {
        for (const QString &choice : {QStringLiteral("发货方"), QStringLiteral("收货方")}) {
            QVERIFY(harness::tapName(QStringLiteral("CallButton")));
            QVERIFY(harness::waitFor([] { return harness::visibleAlert() != nullptr; }));
            QVERIFY(harness::visibleAlert()->tapActionWithTitle(choice));
            QVERIFY(harness::waitFor([] { return harness::visibleAlert() == nullptr; }));
        }
    };
    callBoth();
    // Called directly, apart from any button.
    detail->callReceiver();
    // Neither the sheet's choices nor callReceiver dial anything before the record has come.
    QVERIFY(m_doubles.dialer->dialledNumbers().isEmpty());
    QVERIFY(harness::waitFor([] { return textOf("FahuorenLabel") == QStringLiteral("陈立伟"); }));
    callBoth();
    QVERIFY(harness::tapName(QStringLiteral("callReceiverButton")));
    // Spaces are dropped and the dash kept: the shipper once, the receiver from the sheet and from
    // callReceiverButton.
    QCOMPARE(m_doubles.dialer->dialledNumbers(), (QStringList{"0571-88886666", "13800000002", "13800000002"}));
}

// Only a successful arrival disables the button; a refusal shows its toast, and a transport
// failure shows none.
void TestPhotoDetails::arrivalOutcomes_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<bool>("disabled");
    QTest::newRow("arrived") << "ok"
                             << "成功运达" << true;
    QTest::newRow("refused") << "refused"
                             << "运达失败" << false;
    QTest::newRow("transport failure") << "transport"
                                       << "" << false;
}

void TestPhotoDetails::arrivalOutcomes()
{
    QFETCH(QString, reply);
    QFETCH(QString, toast);
    QFETCH(bool, disabled);
    // The cast reaches finishedBtn, which the shared base does not have.
    auto detail = std::dynamic_pointer_cast<OrderdetailViewController>(openLoaded(Entry::InTransit, m_travellingBare));
    scriptOutcome(m_server, kArrival, reply);
    QVERIFY(sendsOrderAfterFix(m_server, m_doubles, QStringLiteral("finishedBtn"), kArrival, m_travellingBare));
    QVERIFY(harness::waitUntilQuiet());
    // With the overlay's default duration and place, so by its text.
    QCOMPARE(kit::Toast::history(), toast.isEmpty() ? QStringList() : QStringList{toast});
    QCOMPARE(detail->finishedBtn->isEnabled(), !disabled);
    // Grey (0xcccccc) once disabled, otherwise the palette's blue.
    QCOMPARE(drawnBackground(detail->finishedBtn), disabled ? QColor(0xcc, 0xcc, 0xcc) : palette::blue());
    // In the size of 联系电话 beside it, before and after.
    QCOMPARE(QFontInfo(detail->finishedBtn->font()).pixelSize(),
             QFontInfo(harness::findByName(QStringLiteral("CallButton"))->font()).pixelSize());
    // Unlike the start of transport, an arrival never closes the detail.
    QCOMPARE(m_navigation->topViewController(), static_cast<kit::ViewController *>(detail.get()));
    // The arrival does not reload the record.
    QVERIFY(harness::requestsOf(m_server, kOrderInfo).size() == 1);
}

// On 320x568 the bar stays in view and every line and the photo grids are reachable by scrolling the page.
void TestPhotoDetails::completedDetailWholeOnTheSmallestScreen()
{
    // The size is set before the window is built and restored at the end of the test.
    kit::Screen::setSize(QSize(320, 568));
    m_server.scriptReply(kOrderInfo, ScriptedReply::envelope(recordReply(fullUser())));
    auto navigation = std::make_shared<kit::NavigationController>(std::make_shared<kit::ViewController>());
    {
        // A window of its own, in a scope, so it is gone before the size is restored; m_navigation
        // is not used here.
        harness::TestWindow window(navigation);
        auto detail = std::make_shared<YiwanchengDetailViewController>();
        detail->setModel(m_completed);
        navigation->pushViewController(detail, false);
        // The remark is the last text to fill, so the layout is complete when it shows.
        QVERIFY(harness::waitFor([] { return textOf("BeizhuForPriceLabel") == QStringLiteral("含税"); }));
        QWidget *root = detail->view()->window();
        for (const char *name : {"CallButton", "callReceiverButton"}) {
            QWidget *button = harness::findByName(QLatin1String(name));
            QVERIFY2(button && button->isVisible(), name);
            // The call buttons must lie wholly within the window without any scrolling.
            QVERIFY2(root->rect().contains(QRect(button->mapTo(root, QPoint(0, 0)), button->size())), name);
        }
        auto *page = qobject_cast<kit::ScrollView *>(harness::findByName(QStringLiteral("detailPage")));
        QVERIFY(page);
        // Scrolled to the bottom; the remark and the damage grid must then lie wholly inside the
        // page.
        page->setContentOffset(page->maximumContentOffset());
        for (const char *name : {"BeizhuForPriceLabel", "huosuncollectionview"}) {
            QWidget *widget = harness::findByName(QLatin1String(name));
            QVERIFY2(widget, name);
            QVERIFY2(page->rect().contains(QRect(widget->mapTo(page, QPoint(0, 0)), widget->size())), name);
        }
        harness::saveScreenshot("photodetails", QStringLiteral("completed_320x568_scrolled"));
        // Popped while its window still exists.
        navigation->popToRootViewControllerAnimated(false);
    }
    // Back to the phone size the other tests use.
    kit::Screen::setSize(harness::phoneSize());
    harness::settleScreens();
}

void TestPhotoDetails::arrivalOnceAndOnlyWhileOpen_data()
{
    QTest::addColumn<bool>("closeFirst");
    QTest::newRow("open") << false;
    QTest::newRow("closed before the reply") << true;
}

// A second tap while the arrival is on its way sends nothing; its reply shows only on the open detail.
void TestPhotoDetails::arrivalOnceAndOnlyWhileOpen()
{
    QFETCH(bool, closeFirst);
    auto detail = std::dynamic_pointer_cast<OrderdetailViewController>(openLoaded(Entry::InTransit, m_travellingBare));
    // The 300 ms delay keeps the arrival in flight for the second tap and, in the closed row, for
    // the pop.
    m_server.scriptReply(kArrival, outcomeReply(QStringLiteral("ok")).delayed(300));
    QVERIFY(sendsOrderAfterFix(m_server, m_doubles, QStringLiteral("finishedBtn"), kArrival, m_travellingBare));
    QVERIFY(!detail->finishedBtn->isEnabled());
    // This click and the extra fix must not lead to a second arrival.
    detail->finishedBtn->click();
    m_doubles.service->deliverFix(31.234567, 121.456789);
    if (closeFirst)
        m_navigation->popViewControllerAnimated(false);
    QVERIFY(harness::waitUntilQuiet());
    QCOMPARE(harness::requestsOf(m_server, kArrival).size(), 1);
    // The toast shows only when the detail is still open at the reply.
    QCOMPARE(kit::Toast::history(), closeFirst ? QStringList() : QStringList{QStringLiteral("成功运达")});
}

LUMETRA_TEST_MAIN(TestPhotoDetails)
#include "tst_photodetails.moc"
