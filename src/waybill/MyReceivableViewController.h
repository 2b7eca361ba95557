#pragma once
// 我的应收: the clients who owe the driver, page by page, each with the number of open orders and the open
// sum; a tapped client opens that client's bills.
#include "common/BaseViewController.h"
#include "common/PagedList.h"
#include "kit/views/TableView.h"
#include "kit/views/TableViewDataSource.h"
#include "kit/views/TableViewDelegate.h"
#include "waybill/MyReceivableModel.h"

#include <memory>

class MyReceivableViewController : public BaseViewController,
                                   public kit::TableViewDataSource,
                                   public kit::TableViewDelegate
{
    Q_OBJECT
public:
    MyReceivableViewController();
    ~MyReceivableViewController() override;

    const QList<MyReceivableModel> &dataArray() const;
    kit::TableView *tableview() const;

    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void requestWithParams(const PageRequest &page, PagedListCore::Answered answered, PagedListCore::Failed failed);

    std::unique_ptr<PagedList<MyReceivableModel>> m_list;
};
