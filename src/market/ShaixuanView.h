#pragma once
// The vehicle market's filter panel: start and end region (from the region pickers), vehicle type, length and
// load (from the single-choice list), purpose (短驳 or 干线) and the qualifications of the offering driver
// (行驶证, 驾照, 车辆照片) in two collapsible sections. It keeps the choices as the vehicle list's filter, a field only
// while it has a real choice, keeps every choice between openings until its clear footer resets them, and hands the
// filter to confirmBlock on confirm. It sends nothing itself.
#include "api/AppCarbillService.h"
#include "kit/views/TableView.h"
#include "market/FilterPanelSheet.h"

#include <QPointer>
#include <QStringList>

#include <functional>

class CustomLabel;
class ProvincePickerView;
class SelectCountyView;
class SelectEndAddresView;
class SelectStartAddressView;

namespace kit {
struct Notification;
}

class ShaixuanView : public FilterPanelSheet, public kit::TableViewDataSource, public kit::TableViewDelegate
{
    Q_OBJECT
public:
    explicit ShaixuanView(QWidget *parent = nullptr);
    ~ShaixuanView() override;

    // Builds the lists, the table and the pickers, and starts listening to the pickers.
    Q_INVOKABLE void awakeFromNib();

    // The nib's actions; back and cancel only close.
    void selectStartAddress();
    void selectEndAddress();
    void change();
    void ConfirmClick() override;

    // The choices now; the qualification codes in the order chosen.
    const api::app_carbill::VehicleFilter &shaixuanInfo() const { return m_shaixuanInfo; }

    int numberOfSectionsInTableView(kit::TableView *tableView) override;
    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(kit::TableView *tableView, int section) override;
    qreal heightForFooterInSection(kit::TableView *tableView, int section) override;
    QWidget *viewForHeaderInSection(kit::TableView *tableView, int section) override;
    QWidget *viewForFooterInSection(kit::TableView *tableView, int section) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

    QPointer<CustomLabel> startAddressLabel;
    QPointer<CustomLabel> endAddressLabel;
    kit::TableView *tableview = nullptr;
    std::function<void(const api::app_carbill::VehicleFilter &)> confirmBlock;
    // Offered to the opener; the panel itself neither reads nor writes them.
    QString laststartAddressString;
    QString lastendAddressString;

    SelectStartAddressView *selectStartAddressView = nullptr;
    SelectEndAddresView *selectEndAddressView = nullptr;
    SelectCountyView *selectCountView = nullptr;

private:
    // One list row of section 0: its title, its field, texts shown and wire values sent.
    struct ListRow
    {
        QString title;
        QString api::app_carbill::VehicleFilter::*field;
        QStringList texts;
        QStringList params;
        QString *current; // the current choice's text, null before the first choice
    };

    QWidget *buildRegionFields();
    const ListRow &listRow(int row) const;
    kit::TableViewCell *listCell(kit::TableView *tableView, int row);
    kit::TableViewCell *purposeCell(kit::TableView *tableView);
    kit::TableViewCell *qualificationCell(kit::TableView *tableView);
    void choosePurpose(const QString &purpose, bool selected);
    void chooseQualification(int index, bool selected);
    // The chosen qualification names in the fixed order, joined by ",".
    QString qualificationSummary() const;
    void showRegions();
    void openRegionPicker(ProvincePickerView *regionPicker, CustomLabel *label);
    void changeStartAddress(const kit::Notification &notification);
    void changeEndAddress(const kit::Notification &notification);
    void changeOtherString(const kit::Notification &notification);
    void clear();

    QStringList chexingArray;
    QStringList chexingParamArray;
    QStringList chechangArray;
    QStringList chechangParamArray;
    QStringList zaizhongArray;
    QStringList zaizhongParamArray;
    QString chexingString;
    QString chechangString;
    QString zaizhongString;
    QList<ListRow> m_listRows;
    QString startAddressString;
    QString endAddressString;
    int yongtuOpened = 0;
    int zizhiOpened = 0;
    QString yongtuString;
    // "行驶证", "驾照", "车辆照片" while chosen, null otherwise.
    QString subZizhiString[3];
    QString zizhiString;
    QStringList zizhiParamArray;
    api::app_carbill::VehicleFilter m_shaixuanInfo;
};
