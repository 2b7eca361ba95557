#pragma once
// 自寻货源: the driver's bids on cargo offers he found in the goods market, with his price, remark and the
// state of each bid, ten at a time. Every load waits for a fresh position fix (which only updates the stored
// position; the request carries none); a refused permission or a fix that does not come within 15 seconds
// ends the load without a request. A row calls the shipper; a tapped row opens the offer without its bid
// button.
#include "common/HuoyuanModel.h"
#include "common/list/ListScreen.h"
#include "messages/FindGoodsTableViewCell.h"

#include <QTimer>

#include <memory>
#include <optional>

class PositionGate;

class FoundGoodsViewController : public ListScreen<HuoyuanModel, FindGoodsTableViewCell>
{
    Q_OBJECT
public:
    FoundGoodsViewController();
    ~FoundGoodsViewController() override;

    // How long a load waits for its fix.
    static constexpr int kFixTimeLimitMs = 15000;

    // The texts and the state image a row shows.
    static QString timeText(const QString &grabAt);
    static QString goodsInfoText(const HuoyuanModel &row);
    static QString priceText(const QString &grabPrice);
    static QString remarkText(const QString &grabRemark);
    static QString stateImageName(const QString &status);
    // The remark's width beside the price text `priceText`: 374/414 of the screen width less the price and
    // the caption "备注：" in the system font of 13/414 of the screen width.
    static qreal remarkLabelWidth(const QString &priceText);

    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestWithParams(const PageRequest &page, PagedListCore::Answered answered,
                           PagedListCore::Failed failed) override;
    void configureCell(FindGoodsTableViewCell &cell, const HuoyuanModel &row) override;

private:
    // The load that waits for its fix.
    struct Pending
    {
        int page = 1;
        PagedListCore::Answered answered;
        PagedListCore::Failed failed;
    };
    // Starts the fix for the waiting load, or ends it after the gate's alert.
    void askForFix();
    void positionStored();
    void fixTimedOut();
    // Ends the waiting load without a request.
    void abandonPending();

    std::shared_ptr<PositionGate> m_gate;
    std::optional<Pending> m_pending;
    QTimer m_fixTimer;
};
