#pragma once
// The lottery list: ten goods rows as laid out, each with its lottery badge and button.
#include "me/wallet/FixedRowsListViewController.h"

class LotteryViewController : public FixedRowsListViewController
{
    Q_OBJECT
public:
    LotteryViewController();

protected:
    void registerCell(kit::TableView *tableView) override;
};
