#pragma once
// The filter panel of the dedicated-line list: a region (from the service's regions), a transport type and
// the company's qualifications. It keeps its choices for its whole life, as the line list's filter, and hands
// them to the list on confirm; the clear footer resets them.
#include "api/AppLineService.h"
#include "kit/views/TableViewDataSource.h"
#include "kit/views/TableViewDelegate.h"
#include "market/FilterPanelSheet.h"

#include <QStringList>

#include <functional>

class QPushButton;
class SelectCountyView;
class SelectEndAddresView;
namespace kit {
class TableView;
} // namespace kit

class LineFilterView : public FilterPanelSheet, public kit::TableViewDataSource, public kit::TableViewDelegate
{
    Q_OBJECT
public:
    explicit LineFilterView(QWidget *parent = nullptr);
    ~LineFilterView() override;

    void ConfirmClick() override;
    // A qualification button was tapped.
    void zizhiBtnClicked(QPushButton *button);

    int numberOfSectionsInTableView(kit::TableView *) override { return 2; }
    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(kit::TableView *, const kit::IndexPath &) override;
    qreal heightForHeaderInSection(kit::TableView *, int section) override;
    qreal heightForFooterInSection(kit::TableView *, int section) override;
    QWidget *viewForHeaderInSection(kit::TableView *tableView, int section) override;
    QWidget *viewForFooterInSection(kit::TableView *tableView, int section) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

    // The choice: region, transport type, qualifications.
    api::app_line::LineFilter shaixuanInfo;
    const QStringList transportTypeArray;
    const QStringList transportTypeParamArray;
    const QStringList zizhiTitleArray;
    const QStringList zizhiTitleParamArray;
    const QStringList zizhiIconArray;
    // The region as the picker announced it ("省,市,县"); null until one is chosen.
    QString selectedAddressString;
    // The transport type's text; null until one is chosen.
    QString transportTypeString;
    QStringList subZizhiStringArray;
    QStringList subZizhiStringParamArray;
    int zizhiOpened = 0;
    QString zizhiString;
    // What clearing restores; nobody sets it, so clearing leaves no region.
    QString lastAddressString;
    SelectEndAddresView *selectAddressView = nullptr;
    SelectCountyView *selectCountView = nullptr;
    kit::TableView *tableview = nullptr;
    std::function<void(const api::app_line::LineFilter &choice)> confirmBlock;

private:
    void changeAddress(const QVariantMap &userInfo);
    void changeOtherString(const QVariantMap &userInfo);
    void clear();
    void openRegionPicker();
    void openTransportPicker();
    kit::TableViewCell *valueRow(kit::TableView *tableView, const QString &title, const QString &value);
    kit::TableViewCell *qualificationRow(kit::TableView *tableView);
    void styleQualification(QPushButton *button);
};
