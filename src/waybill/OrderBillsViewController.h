#pragma once
// The orders of one waybill, page by page, for the state of the page that opened it. On a waiting or
// travelling waybill each order starts transport or arrives (after a position fix); every row offers the
// call sheet; a tapped row opens the order's detail for that state.
#include "common/BaseViewController.h"
#include "common/PagedList.h"
#include "kit/views/TableView.h"
#include "kit/views/TableViewDataSource.h"
#include "kit/views/TableViewDelegate.h"
#include "waybill/DaiyunshuSubModel.h"
#include "waybill/TransportAction.h"

#include <memory>

class PositionGate;

class OrderBillsViewController : public BaseViewController,
                                 public kit::TableViewDataSource,
                                 public kit::TableViewDelegate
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

    const QList<DaiyunshuSubModel> &dataArray() const;
    kit::TableView *tableview() const;

    void back();
    void judgeLocationService();
    // Sends the start or the arrival of one order of this waybill and shows its outcome.
    void requestURL(waybill::TransportAction action, const DaiyunshuSubModel &order);

    // The pending action of the gate: "开始运输" or "运达", and its order.
    QString state;
    DaiyunshuSubModel paramModel;

    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void requestWithParams(const PageRequest &page, PagedListCore::Answered answered, PagedListCore::Failed failed);
    std::optional<QList<DaiyunshuSubModel>> rowsOf(const ReplyEnvelope &reply);
    kit::TableViewCell *orderCell(kit::TableView *tableView, const DaiyunshuSubModel &order);
    kit::TableViewCell *completedCell(kit::TableView *tableView, const DaiyunshuSubModel &order);
    void startOrder(const QString &action, const DaiyunshuSubModel &order);
    void showOutcome(waybill::TransportAction action, const ReplyEnvelope &reply);

    std::unique_ptr<PagedList<DaiyunshuSubModel>> m_list;
    std::shared_ptr<PositionGate> m_gate;
};
