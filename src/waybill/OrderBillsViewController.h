#pragma once
// The orders of one waybill, page by page, for the state of the page that opened it. On a waiting or
// travelling waybill each order starts transport or arrives (after a position fix); every row offers the
// call sheet; a tapped row opens the order's detail for that state.
#include "common/OneAtATime.h"
#include "common/list/ListScreen.h"
#include "waybill/DaiyunshuSubModel.h"
#include "waybill/DaiyunshuSubTableViewCell.h"
#include "waybill/TransportAction.h"

#include <memory>

class PositionGate;
class QPushButton;

class YiwanchengTableViewCell;

// A completed waybill's orders show in cells of their own.
class OrderBillsViewController : public ListScreen<DaiyunshuSubModel, DaiyunshuSubTableViewCell>
{
    Q_OBJECT
public:
    OrderBillsViewController();
    ~OrderBillsViewController() override;

    // The waybill and the state title of the page that opened the screen; set before it loads.
    void setTs_no(const QString &tsNo) { ts_no = tsNo; }
    void setTitleStr(const QString &title) { titleStr = title; }
    QString ts_no;
    QString titleStr;

    void back();
    void judgeLocationService();
    // Sends the start or the arrival of one order of this waybill and shows its outcome.
    void requestURL(waybill::TransportAction action, const DaiyunshuSubModel &order);

    // The pending action of the gate: "开始运输" or "运达", and its order.
    QString state;
    DaiyunshuSubModel paramModel;

    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void requestWithParams(const PageRequest &page, PagedListCore::Answered answered,
                           PagedListCore::Failed failed) override;
    void configureCell(DaiyunshuSubTableViewCell &cell, const DaiyunshuSubModel &order) override;

private:
    std::optional<QList<DaiyunshuSubModel>> rowsOf(const ReplyEnvelope &reply);
    void configureCompletedCell(YiwanchengTableViewCell &cell, const DaiyunshuSubModel &order);
    void startOrder(const QString &action, const DaiyunshuSubModel &order, QPushButton *button);
    void showOutcome(waybill::TransportAction action, const ReplyEnvelope &reply);

    std::shared_ptr<PositionGate> m_gate;
    OneAtATime m_action;
};
