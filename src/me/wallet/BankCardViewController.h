#pragma once
// The bank-card list: five placeholder cards and the add-card footer, which opens the three add-card steps.
// It reloads each time it appears; nothing is loaded, added or unbound.
#include "me/wallet/FixedRowsListViewController.h"

class BankCardViewController : public FixedRowsListViewController
{
    Q_OBJECT
public:
    BankCardViewController();

    qreal heightForHeaderInSection(kit::TableView *tableView, int section) override;
    qreal heightForFooterInSection(kit::TableView *tableView, int section) override;
    QWidget *viewForFooterInSection(kit::TableView *tableView, int section) override;

protected:
    void viewWillAppear(bool animated) override;
    void registerCell(kit::TableView *tableView) override;
    bool refreshes() const override { return false; }
};
