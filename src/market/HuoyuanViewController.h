#pragma once
// The goods market: the cargo offers near the driver, page by page. The screen takes its own one-shot fix (and
// shows the address of it), loads at once without a position and again with each fix; the condition bar sorts
// the list and limits it by distance, the filter panel narrows it by route and goods. A row calls the shipper
// (a logged-in user only) and opens the offer's detail with bidding.
#include "api/AppWaybillService.h"
#include "common/HuoyuanModel.h"
#include "common/HuoyuanTableViewCell.h"
#include "common/list/ListScreen.h"
#include "market/MarketListParameters.h"

#include <QPointer>

#include <memory>

class CustomLabel;
class MarketConditionBar;
class PositionGate;
class ShaixuanGoodsView;

class HuoyuanViewController : public ListScreen<HuoyuanModel, HuoyuanTableViewCell>
{
    Q_OBJECT
public:
    HuoyuanViewController();
    ~HuoyuanViewController() override;

    // The parameters the next page request sends.
    const api::app_waybill::ListParams &selectedParams() const { return m_params.selectedParams(); }

    void back();
    void zoneClicked();
    void sortClicked();
    void shaixuanClicked();
    void reloadAddressClicked();

    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

    QPointer<CustomLabel> addressLabel;
    QPointer<MarketConditionBar> conditionBar;
    QPointer<ShaixuanGoodsView> shaixuanView;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestWithParams(const PageRequest &page, PagedListCore::Answered answered,
                           PagedListCore::Failed failed) override;
    void configureCell(HuoyuanTableViewCell &cell, const HuoyuanModel &row) override;

private:
    int buildAddressLine(int top);
    void setUpConditionBar(QWidget *contentView, int top);
    void setUpList(QWidget *contentView);
    void setUpFilterPanel();
    void positionFixed();
    void filterConfirmed(const api::app_waybill::GoodsFilter &filter);
    void call(const QString &customTel);

    QString user_no;
    MarketListParameters<api::app_waybill::GoodsFilter> m_params;
    std::shared_ptr<PositionGate> m_gate;
};
