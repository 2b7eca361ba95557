#pragma once
// 我的应收: the clients who owe the driver, page by page, each with the number of open orders and the open
// sum; a tapped client opens that client's bills.
#include "common/list/ListScreen.h"
#include "waybill/MyReceivableModel.h"
#include "waybill/MyReceivableTableViewCell.h"

class MyReceivableViewController : public ListScreen<MyReceivableModel, MyReceivableTableViewCell>
{
    Q_OBJECT
public:
    MyReceivableViewController();
    ~MyReceivableViewController() override;

    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestWithParams(const PageRequest &page, PagedListCore::Answered answered,
                           PagedListCore::Failed failed) override;
    void configureCell(MyReceivableTableViewCell &cell, const MyReceivableModel &row) override;
};
