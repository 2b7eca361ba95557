#pragma once
// The vehicle market: the vehicle offers near the user, page by page. The screen takes its own one-shot fix
// (without an address), loads at once without a position and again with each fix; the condition bar sorts the
// list and limits it by distance, the filter panel narrows it by route, vehicle, purpose and qualifications. A
// row calls the driver (anybody may) and opens the offer's detail; a guest sees the plates partly masked.
#include "api/AppCarbillService.h"
#include "common/list/ListScreen.h"
#include "market/CheyuanModel.h"
#include "market/CheyuanTableViewCell.h"
#include "market/MarketListParameters.h"

#include <QPointer>

#include <memory>

class MarketConditionBar;
class PositionGate;
class ShaixuanView;

class CheyuanViewController : public ListScreen<CheyuanModel, CheyuanTableViewCell>
{
    Q_OBJECT
public:
    CheyuanViewController();
    ~CheyuanViewController() override;

    // The parameters the next page request sends.
    const api::app_carbill::ListParams &selectedParams() const { return m_params.selectedParams(); }
    // Flips at each opening of the filter panel: 0 light status bar text, 1 dark.
    int statusFlag() const { return m_statusFlag; }
    StatusBarStyle preferredStatusBarStyle() const override;

    void back();
    void distanceClicked();
    void sortClicked();
    void shaixuan();

    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

    QPointer<MarketConditionBar> conditionBar;
    QPointer<ShaixuanView> shaixuanView;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestWithParams(const PageRequest &page, PagedListCore::Answered answered,
                           PagedListCore::Failed failed) override;
    void configureCell(CheyuanTableViewCell &cell, const CheyuanModel &row) override;

private:
    void setUpConditionBar(QWidget *contentView, int top);
    void setUpList(QWidget *contentView);
    void setUpFilterPanel();
    void positionFixed();
    void filterConfirmed(const api::app_carbill::VehicleFilter &filter);

    QString user_no;
    int m_statusFlag = 0;
    MarketListParameters<api::app_carbill::VehicleFilter> m_params;
    std::shared_ptr<PositionGate> m_gate;
};
