#pragma once
// About: a short fixed table (introduction, the two social accounts, the web site) and the app's version.
// No row reacts to a tap.
#include "common/BaseViewController.h"
#include "kit/views/TableViewDataSource.h"
#include "kit/views/TableViewDelegate.h"

#include <QStringList>

class CustomLabel;

namespace kit {
class TableView;
}

class AboutUsViewController : public BaseViewController, public kit::TableViewDataSource, public kit::TableViewDelegate
{
    Q_OBJECT
public:
    AboutUsViewController();

    CustomLabel *editionNumber = nullptr;
    kit::TableView *tableview = nullptr;
    QStringList dataArray;
    QStringList subDataArray;

    // The web site shown in the 官网 row.
    static QString webSite();
    void back();

    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};
