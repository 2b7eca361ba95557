#pragma once
// The goods orders of one pushed transport offer as cargo-offer rows, ten at a time: a row calls the shipper,
// a tapped row opens the offer's detail without its bid button.
#include "common/HuoyuanModel.h"
#include "common/HuoyuanTableViewCell.h"
#include "common/list/ListScreen.h"

class PushGooodOrderBillsViewController : public ListScreen<HuoyuanModel, HuoyuanTableViewCell>
{
    Q_OBJECT
public:
    PushGooodOrderBillsViewController();

    // The offer whose orders are listed, and the bid state of the page it was opened from; set before the
    // screen loads.
    void setTs_no(const QString &tsNo) { m_ts_no = tsNo; }
    QString ts_no() const { return m_ts_no; }
    void setTitleStr(const QString &titleStr) { m_titleStr = titleStr; }
    QString titleStr() const { return m_titleStr; }

    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void requestWithParams(const PageRequest &page, PagedListCore::Answered answered,
                           PagedListCore::Failed failed) override;
    void configureCell(HuoyuanTableViewCell &cell, const HuoyuanModel &row) override;

private:
    QString m_ts_no;
    QString m_titleStr;
};
