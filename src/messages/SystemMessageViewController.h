#pragma once
// The platform's system messages (Karvo物流): a fixed welcome in a chat bubble and two notice cards. It sends
// nothing and keeps nothing; its pull-down only shows the refreshing header for a second.
#include "common/BaseViewController.h"
#include "kit/views/TableViewDataSource.h"
#include "kit/views/TableViewDelegate.h"

#include <QPointer>

namespace kit {
class TableView;
} // namespace kit

class SystemMessageViewController : public BaseViewController,
                                    public kit::TableViewDataSource,
                                    public kit::TableViewDelegate
{
    Q_OBJECT
public:
    static const QString kWelcomeText;

    SystemMessageViewController();

    // Ends the header's refreshing a second later; there is nothing to load.
    void refreshData();

    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(kit::TableView *tableView, int section) override;
    qreal heightForFooterInSection(kit::TableView *tableView, int section) override;
    QWidget *viewForHeaderInSection(kit::TableView *tableView, int section) override;

    QPointer<kit::TableView> tableview;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};
