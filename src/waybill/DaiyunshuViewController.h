#pragma once
// One state page of the waybill tab: the driver's waybills in that state, page by page. Its rows start
// transport or confirm the arrival of a whole waybill (after a position fix) or cancel it; a tapped row
// opens the waybill's orders.
#include "common/OneAtATime.h"
#include "common/list/ListScreen.h"
#include "waybill/DaiyunshuModel.h"
#include "waybill/DaiyunshuTableViewCell.h"
#include "waybill/TransportAction.h"

#include <memory>

class PositionGate;
class QPushButton;

class DaiyunshuViewController : public ListScreen<DaiyunshuModel, DaiyunshuTableViewCell>
{
    Q_OBJECT
public:
    DaiyunshuViewController();
    ~DaiyunshuViewController() override;

    // The state of the page ("待运输", "跟踪中", "已完成"); set once, before the page loads.
    void setTitleStr(const QString &titleStr) { this->titleStr = titleStr; }
    QString titleStr;

    // The position gate of the pending action.
    void judgeLocationService();
    // Sends `action` for the row and shows its outcome.
    void requestURL(waybill::TransportAction action, const DaiyunshuModel &row);

    // The pending action of the gate: "开始运输" or "全部运达", and its row.
    QString state;
    DaiyunshuModel paramModel;

    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestWithParams(const PageRequest &page, PagedListCore::Answered answered,
                           PagedListCore::Failed failed) override;
    void configureCell(DaiyunshuTableViewCell &cell, const DaiyunshuModel &row) override;

private:
    std::optional<QList<DaiyunshuModel>> rowsOf(const ReplyEnvelope &reply);
    void startRow(const QString &action, const DaiyunshuModel &row, QPushButton *button);
    void cancelRow(const DaiyunshuModel &row, QPushButton *button);
    void sendPendingAction();
    void showOutcome(waybill::TransportAction action, const ReplyEnvelope &reply);
    void actionFailed(const RequestError &error);

    std::shared_ptr<PositionGate> m_gate;
    OneAtATime m_action;
};
