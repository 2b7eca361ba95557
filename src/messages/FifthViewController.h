#pragma once
// The message tab's root: a fixed menu of five rows, one per screen of the message centre (my vehicle
// offers, consultations, self-found goods with my bids, pushed offers, system messages). It sends nothing and
// keeps nothing; its pull-down only shows the refreshing header for a second. Each tap opens a new screen.
#include "common/BaseViewController.h"
#include "kit/views/TableViewDataSource.h"
#include "kit/views/TableViewDelegate.h"

#include <QPointer>
#include <QStringList>

namespace kit {
class TableView;
} // namespace kit

class FifthViewController : public BaseViewController, public kit::TableViewDataSource, public kit::TableViewDelegate
{
    Q_OBJECT
public:
    FifthViewController();

    // Ends the header's refreshing a second later; there is nothing to load.
    void refreshData();

    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

    QPointer<kit::TableView> tableview;
    QStringList imageDataArray;
    QStringList titleDataArray;
    QStringList subTitleArray;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};
