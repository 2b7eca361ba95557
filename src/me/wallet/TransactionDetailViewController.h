#pragma once
// The transaction list: ten placeholder rows; it begins refreshing as it opens, and its refreshes end a second
// later with the same rows.
#include "me/wallet/FixedRowsListViewController.h"

class TransactionDetailViewController : public FixedRowsListViewController
{
    Q_OBJECT
public:
    TransactionDetailViewController();

protected:
    void viewDidLoad() override;
    void registerCell(kit::TableView *tableView) override;
};
