#pragma once
// The exchange items: ten goods rows, each without its lottery badge and with its button titled "兑换".
#include "me/wallet/FixedRowsListViewController.h"

class ExchangeItemViewController : public FixedRowsListViewController
{
    Q_OBJECT
public:
    ExchangeItemViewController();

    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

protected:
    void registerCell(kit::TableView *tableView) override;
};
