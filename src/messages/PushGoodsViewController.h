#pragma once
// One page of the pushed-offer pager: the transport offers pushed to the driver in one bid state ("未竞价",
// "竞价中", "已完成"), ten at a time. Only on "未竞价" is a row's bid button tappable, and its tap goes to the
// pager through biddingBlock; every row calls the shipper, and a tapped row opens the offer's goods orders.
#include "common/list/ListScreen.h"
#include "messages/PushDaiodudanTableViewCell.h"
#include "messages/PushTsModel.h"

#include <functional>

class PushGoodsViewController : public ListScreen<PushTsModel, PushDaiodudanTableViewCell>
{
    Q_OBJECT
public:
    PushGoodsViewController();

    // The page's bid state; set before the page loads.
    void setTitleStr(const QString &titleStr) { m_titleStr = titleStr; }
    QString titleStr() const { return m_titleStr; }
    // Called with a row's ts_no when its bid button is tapped; set on the "未竞价" page only.
    std::function<void(const QString &tsNo)> biddingBlock;

    // The texts a row shows for `row` on the page of `titleStr`.
    static QString weightText(const QString &titleStr, const PushTsModel &row);
    static QString volumeText(const QString &titleStr, const PushTsModel &row);
    static QString orderCountText(const QString &goodsCount);

    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestWithParams(const PageRequest &page, PagedListCore::Answered answered,
                           PagedListCore::Failed failed) override;
    void configureCell(PushDaiodudanTableViewCell &cell, const PushTsModel &row) override;

private:
    bool isNotBidPage() const;

    QString m_titleStr;
};
