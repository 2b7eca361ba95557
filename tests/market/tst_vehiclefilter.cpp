// The vehicle filter panel over a host screen: the filter it hands back on confirm (list rows through the
// single-choice list, purpose, qualifications in the order chosen, regions from the pickers' notifications),
// what its rows and section headers show, and that choices outlive scrolling, closing sections and the panel
// itself until the clear footer resets them; back and cancel hand nothing.
#include "app/AppScenes.h"
#include "common/CustomLabel.h"
#include "common/HostScreen.h"
#include "harness/Harness.h"
#include "harness/TestMain.h"
#include "kit/controllers/NavigationItem.h"
#include "kit/controllers/Storyboard.h"
#include "kit/core/NotificationCenter.h"
#include "kit/views/Label.h"
#include "market/CheyuanShaixuanTableViewCell.h"
#include "market/CheyuanShaixuanTableViewCell2.h"
#include "market/CheyuanShaixuanTableViewCell4.h"
#include "market/CheyuanTableViewCell3.h"
#include "market/PickerNotifications.h"
#include "market/SelectCountyView.h"
#include "market/SelectStartAddressView.h"
#include "market/ShaixuanTableviewFooter.h"
#include "market/ShaixuanView.h"

#include <QPushButton>

using api::app_carbill::VehicleFilter;

// Lets VehicleFilter be a QTest data column for listRowsSendTheirWireValues_data.
Q_DECLARE_METATYPE(VehicleFilter)

namespace {

// kChosen is the subtitle colour of a list row with a choice; kAll is its colour while it shows
// "全部".
const QColor kChosen(103, 169, 235);
const QColor kAll(50, 50, 50);

// Section indices of the panel's table; the list rows are 0 type, 1 length, 2 load, as the data
// rows below use them.
enum Section { ListSection, PurposeSection, QualificationSection };

} // namespace

class TestVehicleFilter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void emptyConfirmHandsNothing();
    void listRowsSendTheirWireValues_data();
    void listRowsSendTheirWireValues();
    void qualificationsInTheOrderChosen();
    void headerSummaryInTheFixedOrder();
    void purposeIsOneOfTwo();
    void choicesOutliveSectionsAndTheClosedPanel();
    void clearResetsEverything();
    void regionsAndSwap();
    void startFieldOpensThePickerAtItsChoice();
    void backAndCancelHandNothing();

private:
    std::optional<VehicleFilter> confirm();
    void chooseFromList(int row, const QString &text);
    void toggleSection(int section);
    QPushButton *qualification(int index);
    QPushButton *purpose(int index);
    CheyuanShaixuanTableViewCell2 *header(int section);
    CheyuanShaixuanTableViewCell *listCell(int row);

    // m_panel is parented to the host's view, so the host owns and deletes it; m_confirmed
    // collects every filter that confirmBlock hands over.
    std::shared_ptr<HostScreen> m_host;
    std::unique_ptr<harness::TestWindow> m_window;
    ShaixuanView *m_panel = nullptr;
    QList<VehicleFilter> m_confirmed;
};

void TestVehicleFilter::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    registerAppScenes();
}

// The panel covers the host view's whole rect. QWidget::show and lower first make it a visible
// child beneath its siblings; the panel's own show() then opens it. m_confirmed is cleared before
// that opening.
void TestVehicleFilter::init()
{
    m_host = std::make_shared<HostScreen>();
    m_window = std::make_unique<harness::TestWindow>(m_host);
    m_panel = kit::Nib::loadAs<ShaixuanView>(QStringLiteral("ShaixuanView"));
    QVERIFY(m_panel);
    m_panel->confirmBlock = [this](const VehicleFilter &filter) { m_confirmed << filter; };
    m_panel->setParent(m_host->view());
    m_panel->setGeometry(m_host->view()->rect());
    m_panel->QWidget::show();
    m_panel->lower();
    m_confirmed.clear();
    m_panel->show();
}

// Posted deferred deletes are flushed so widgets released with deleteLater are gone before the
// next test.
void TestVehicleFilter::cleanup()
{
    m_window.reset();
    m_host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The filter handed back by a tap on the confirm button; none when it handed none.
std::optional<VehicleFilter> TestVehicleFilter::confirm()
{
    const int before = int(m_confirmed.size());
    if (!harness::tapName("confirmButton") || m_confirmed.size() != before + 1)
        return std::nullopt;
    return m_confirmed.last();
}

CheyuanShaixuanTableViewCell *TestVehicleFilter::listCell(int row)
{
    // The list rows live in section 0; the cast assumes that section's cell class.
    return static_cast<CheyuanShaixuanTableViewCell *>(m_panel->tableview->cellForRowAtIndexPath({ListSection, row}));
}

// Opens the list of row `row` and taps `text` in it.
void TestVehicleFilter::chooseFromList(int row, const QString &text)
{
    QVERIFY(harness::tap(listCell(row)->TitleLabel));
    SelectCountyView *list = m_panel->selectCountView;
    QVERIFY(list->isOpen());
    kit::TableView *table = list->tableview;
    for (int i = 0; i < table->numberOfRowsInSection(0); ++i) {
        table->scrollToRowAtIndexPath({0, i}, kit::TableView::ScrollPosition::Middle, false);
        kit::TableViewCell *cell = table->cellForRowAtIndexPath({0, i});
        auto *label = cell->findChild<kit::Label *>("titleLabel");
        if (label && label->text() == text) {
            QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
            QVERIFY(!list->isOpen());
            return;
        }
    }
    QFAIL(qPrintable("no row " + text));
}

CheyuanShaixuanTableViewCell2 *TestVehicleFilter::header(int section)
{
    // qobject_cast yields null when no header of that class exists for the section.
    return qobject_cast<CheyuanShaixuanTableViewCell2 *>(m_panel->tableview->headerViewForSection(section));
}

// A header click opens or closes its section. Deferred deletes are flushed so cells of a closed
// section are really gone; qualification() then returns null.
void TestVehicleFilter::toggleSection(int section)
{
    QVERIFY(header(section));
    QTest::mouseClick(header(section), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Null while the section is closed. Index 0 to 2 maps to the first to third button, and anything
// else trips QList::at.
QPushButton *TestVehicleFilter::qualification(int index)
{
    auto *row = static_cast<CheyuanShaixuanTableViewCell4 *>(
        m_panel->tableview->cellForRowAtIndexPath({QualificationSection, 0}));
    if (!row)
        return nullptr;
    return QList<QPushButton *>{row->firstBtn, row->secondBtn, row->thirdBtn}.at(index);
}

QPushButton *TestVehicleFilter::purpose(int index)
{
    auto *row = static_cast<CheyuanTableViewCell3 *>(m_panel->tableview->cellForRowAtIndexPath({PurposeSection, 0}));
    if (!row)
        return nullptr;
    return index == 0 ? row->firstBtn : row->secondBtn;
}

// Before any choice, the type row shows "全部"; confirming hands an empty filter and closes the
// panel.
void TestVehicleFilter::emptyConfirmHandsNothing()
{
    harness::saveScreenshot("vehiclefilter", "open");
    QCOMPARE(listCell(0)->subTitleLabel->text(), QStringLiteral("全部"));
    QCOMPARE(confirm(), VehicleFilter{});
    QVERIFY(!m_panel->isOpen());
}

// Rows send wire values, not their shown text: "8~12米" becomes "8-12", "30吨以上" becomes "30-100"
// and "20米以上" becomes "20-100", while a vehicle type goes out as its own text.
void TestVehicleFilter::listRowsSendTheirWireValues_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<VehicleFilter>("filter");
    QTest::newRow("车长 8~12米") << 1 << "8~12米" << VehicleFilter{.car_length = "8-12"};
    QTest::newRow("车型 危险品车") << 0 << "危险品车" << VehicleFilter{.car_type = "危险品车"};
    QTest::newRow("载重 30吨以上") << 2 << "30吨以上" << VehicleFilter{.car_weight = "30-100"};
    QTest::newRow("车长 20米以上") << 1 << "20米以上" << VehicleFilter{.car_length = "20-100"};
}

void TestVehicleFilter::listRowsSendTheirWireValues()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(VehicleFilter, filter);

    chooseFromList(row, text);
    QCOMPARE(listCell(row)->subTitleLabel->text(), text);
    QCOMPARE(listCell(row)->subTitleLabel->textColor(), kChosen);
    // The list's title takes the title of the row that opened it.
    QCOMPARE(m_panel->selectCountView->titleItem->title(), listCell(row)->TitleLabel->text());
    harness::saveScreenshot("vehiclefilter", QStringLiteral("list_%1").arg(QTest::currentDataTag()).left(30));
    QCOMPARE(confirm(), filter);

    // The list reopens at the choice; "全部" clears it again.
    m_panel->show();
    chooseFromList(row, QStringLiteral("全部"));
    QCOMPARE(listCell(row)->subTitleLabel->text(), QStringLiteral("全部"));
    QCOMPARE(listCell(row)->subTitleLabel->textColor(), kAll);
    QCOMPARE(confirm(), VehicleFilter{});
}

// Buttons 0 to 2 send "1" to "3", kept in the order tapped: tapping 1, 2, 0 gives {"2", "3", "1"}.
// Untapping one removes only it, leaving the others in order, and clearing all three hands an
// empty filter.
void TestVehicleFilter::qualificationsInTheOrderChosen()
{
    toggleSection(QualificationSection);
    QVERIFY(qualification(0));
    QCOMPARE(qualification(0)->text(), QStringLiteral("行驶证"));
    qualification(1)->click(); // 驾照
    qualification(2)->click(); // 车辆照片
    qualification(0)->click(); // 行驶证
    QCOMPARE(m_panel->shaixuanInfo(), (VehicleFilter{.cert = {"2", "3", "1"}}));
    qualification(2)->click();
    QCOMPARE(m_panel->shaixuanInfo(), (VehicleFilter{.cert = {"2", "1"}}));
    qualification(1)->click();
    qualification(0)->click();
    QCOMPARE(confirm(), VehicleFilter{});
}

// While the section is open with nothing chosen, the line and summary are hidden. Once closed, the
// summary lists choices in button order ("行驶证,车辆照片") even though cert keeps tap order, {"3", "1"}.
void TestVehicleFilter::headerSummaryInTheFixedOrder()
{
    toggleSection(QualificationSection);
    QVERIFY(header(QualificationSection)->lineView->isHidden());
    QVERIFY(header(QualificationSection)->selectString->isHidden());
    qualification(2)->click(); // 车辆照片 first
    qualification(0)->click();
    toggleSection(QualificationSection);
    QVERIFY(!qualification(0));
    QVERIFY(!header(QualificationSection)->selectString->isHidden());
    QCOMPARE(header(QualificationSection)->selectString->text(), QStringLiteral("行驶证,车辆照片"));
    harness::saveScreenshot("vehiclefilter", "qualification-summary");

    toggleSection(PurposeSection);
    purpose(1)->click();
    toggleSection(PurposeSection);
    QCOMPARE(header(PurposeSection)->selectString->text(), QStringLiteral("干线"));
    QCOMPARE(confirm(), (VehicleFilter{.driver_type = "干线", .cert = {"3", "1"}}));
}

// The two purpose buttons exclude each other, and tapping the checked one again unchecks it and
// clears driver_type.
void TestVehicleFilter::purposeIsOneOfTwo()
{
    toggleSection(PurposeSection);
    purpose(0)->click();
    QCOMPARE(m_panel->shaixuanInfo(), (VehicleFilter{.driver_type = "短驳"}));
    harness::saveScreenshot("vehiclefilter", "purpose-chosen");
    purpose(1)->click();
    QVERIFY(!purpose(0)->isChecked());
    QVERIFY(purpose(1)->isChecked());
    QCOMPARE(m_panel->shaixuanInfo(), (VehicleFilter{.driver_type = "干线"}));
    purpose(1)->click();
    QVERIFY(!purpose(1)->isChecked());
    QCOMPARE(confirm(), VehicleFilter{});
}

// Neither reloadData nor closing and reopening both sections loses the choices. Back closes the
// panel without confirming, and the next opening still shows them.
void TestVehicleFilter::choicesOutliveSectionsAndTheClosedPanel()
{
    toggleSection(PurposeSection);
    toggleSection(QualificationSection);
    purpose(0)->click();
    qualification(1)->click();
    // The same rows drawn again (as after scrolling) and the sections closed and opened again.
    m_panel->tableview->reloadData();
    toggleSection(PurposeSection);
    toggleSection(QualificationSection);
    toggleSection(PurposeSection);
    toggleSection(QualificationSection);
    QVERIFY(purpose(0)->isChecked());
    QVERIFY(!purpose(1)->isChecked());
    QVERIFY(qualification(1)->isChecked());
    QVERIFY(!qualification(0)->isChecked() && !qualification(2)->isChecked());
    QVERIFY(harness::tapName("BackButton"));
    QVERIFY(!m_panel->isOpen());
    m_panel->show();
    QVERIFY(purpose(0)->isChecked());
    QVERIFY(qualification(1)->isChecked());
    QCOMPARE(confirm(), (VehicleFilter{.driver_type = "短驳", .cert = {"2"}}));
}

// The clear footer resets the list row, both region labels back to "起点" and "终点", and the
// qualifications, and closes the sections. The panel stays open, and later choices work normally.
void TestVehicleFilter::clearResetsEverything()
{
    chooseFromList(0, QStringLiteral("冷藏车"));
    kit::NotificationCenter::defaultCenter().postNotificationName(picker::kSelectedStartAddress,
                                                                  {{picker::kSelectedStringKey, "浙江省,杭州市"}});
    toggleSection(QualificationSection);
    qualification(0)->click();
    qualification(2)->click();
    auto *footer = m_panel->findChild<ShaixuanTableviewFooter *>();
    QVERIFY(footer);
    footer->clearBtn->click();
    // Flushes deferred deletes so cells dropped by the clear are gone before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_panel->isOpen());
    QCOMPARE(m_panel->shaixuanInfo(), VehicleFilter{});
    QCOMPARE(m_panel->startAddressLabel->text(), QStringLiteral("起点"));
    QCOMPARE(m_panel->endAddressLabel->text(), QStringLiteral("终点"));
    QCOMPARE(listCell(0)->subTitleLabel->text(), QStringLiteral("全部"));
    QVERIFY(!qualification(0)); // sections closed
    toggleSection(QualificationSection);
    QVERIFY(!qualification(0)->isChecked() && !qualification(2)->isChecked());
    qualification(1)->click();
    QCOMPARE(confirm(), (VehicleFilter{.cert = {"2"}}));
}

// An end-address notification fills receiver_city. The swap button moves it to the start
// (custom_city), puts the end label back to "终点" and clears receiver_city. A later end
// notification fills it again.
void TestVehicleFilter::regionsAndSwap()
{
    kit::NotificationCenter &center = kit::NotificationCenter::defaultCenter();
    center.postNotificationName(picker::kSelectedEndAddress, {{picker::kSelectedStringKey, "江苏省,苏州市,姑苏区"}});
    QCOMPARE(m_panel->endAddressLabel->text(), QStringLiteral("江苏省,苏州市,姑苏区"));
    QCOMPARE(m_panel->shaixuanInfo(), (VehicleFilter{.receiver_city = "江苏省,苏州市,姑苏区"}));
    QVERIFY(harness::tapName("changeButton"));
    QCOMPARE(m_panel->startAddressLabel->text(), QStringLiteral("江苏省,苏州市,姑苏区"));
    QCOMPARE(m_panel->endAddressLabel->text(), QStringLiteral("终点"));
    QCOMPARE(m_panel->shaixuanInfo(), (VehicleFilter{.custom_city = "江苏省,苏州市,姑苏区"}));
    center.postNotificationName(picker::kSelectedEndAddress, {{picker::kSelectedStringKey, "浙江省"}});
    QCOMPARE(confirm(), (VehicleFilter{.custom_city = "江苏省,苏州市,姑苏区", .receiver_city = "浙江省"}));
}

// A start notification while the picker is closed is remembered. Tapping the field opens the
// picker showing that choice, and the next notification closes the picker and updates the label.
void TestVehicleFilter::startFieldOpensThePickerAtItsChoice()
{
    kit::NotificationCenter::defaultCenter().postNotificationName(picker::kSelectedStartAddress,
                                                                  {{picker::kSelectedStringKey, "浙江省,杭州市"}});
    QVERIFY(!m_panel->selectStartAddressView->isOpen());
    QVERIFY(harness::tapName("startAddressField"));
    QVERIFY(m_panel->selectStartAddressView->isOpen());
    QCOMPARE(m_panel->selectStartAddressView->lastSelectString(), QStringLiteral("浙江省,杭州市"));
    QCOMPARE(m_panel->selectStartAddressView->CurrentSelectAddress->text(), QStringLiteral("浙江省,杭州市"));
    harness::saveScreenshot("vehiclefilter", "start-picker");
    kit::NotificationCenter::defaultCenter().postNotificationName(picker::kSelectedStartAddress,
                                                                  {{picker::kSelectedStringKey, "上海市"}});
    QVERIFY(!m_panel->selectStartAddressView->isOpen());
    QCOMPARE(m_panel->startAddressLabel->text(), QStringLiteral("上海市"));
}

// Cancel and Back both close the panel without calling confirmBlock, yet the "4~8米" choice
// survives and confirms as "4-8".
void TestVehicleFilter::backAndCancelHandNothing()
{
    chooseFromList(1, QStringLiteral("4~8米"));
    QVERIFY(harness::tapName("cancelButton"));
    QVERIFY(!m_panel->isOpen());
    m_panel->show();
    QVERIFY(harness::tapName("BackButton"));
    QVERIFY(m_confirmed.isEmpty());
    // The choice stays for the next opening.
    m_panel->show();
    QCOMPARE(confirm(), (VehicleFilter{.car_length = "4-8"}));
}

LUMETRA_TEST_MAIN(TestVehicleFilter)
#include "tst_vehiclefilter.moc"
