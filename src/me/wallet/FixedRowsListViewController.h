#pragma once
// A device-only list: one section of a fixed number of rows, each a cell as laid out, with no data behind
// it. Pull-down and pull-up only end themselves a second later with the same rows; selecting a row does
// nothing unless a screen says otherwise.
#include "kit/views/TableViewDataSource.h"
#include "kit/views/TableViewDelegate.h"
#include "me/wallet/DeviceScreenViewController.h"

#include <QPointer>

namespace kit {
class TableView;
} // namespace kit

class FixedRowsListViewController : public DeviceScreenViewController,
                                    public kit::TableViewDataSource,
                                    public kit::TableViewDelegate
{
    Q_OBJECT
public:
    // `rows` rows of `rowHeight` points, each a cell registered under `cellIdentifier`.
    FixedRowsListViewController(const QString &title, int rows, qreal rowHeight, const QString &cellIdentifier);

    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

    QPointer<kit::TableView> tableview;

protected:
    void loadView() override;
    void viewDidLoad() override;
    // A view above the table, if the screen has one.
    virtual QWidget *makeHeaderView(QWidget *page);
    // Registers the row cell's class under the identifier.
    virtual void registerCell(kit::TableView *tableView) = 0;
    // What a selected row does; nothing by default.
    virtual void rowSelected(const kit::IndexPath &indexPath) { Q_UNUSED(indexPath) }
    // Whether the list has the pull-down header and the load-more footer.
    virtual bool refreshes() const { return true; }

private:
    int m_rows;
    qreal m_rowHeight;
    QString m_cellIdentifier;
};
