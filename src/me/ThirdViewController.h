#pragma once
// The personal tab's root screen; for now its one menu row, 我的应收, which opens the receivables.
#include "common/TabRootViewController.h"
#include "kit/views/TableViewDataSource.h"
#include "kit/views/TableViewDelegate.h"

namespace kit {
class TableView;
} // namespace kit

class ThirdViewController : public TabRootViewController, public kit::TableViewDataSource, public kit::TableViewDelegate
{
    Q_OBJECT
public:
    ThirdViewController();

    kit::TableView *OtherTabelview = nullptr;

    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};
