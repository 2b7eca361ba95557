#pragma once
// The exchange records: ten placeholder rows, each opening the record detail, which can return straight to
// the points home (`pvc`, held weakly: it lies below on the stack).
#include "me/wallet/FixedRowsListViewController.h"

class ExchangeRecordViewController : public FixedRowsListViewController
{
    Q_OBJECT
public:
    ExchangeRecordViewController();

    std::weak_ptr<kit::ViewController> pvc;

protected:
    void registerCell(kit::TableView *tableView) override;
    void rowSelected(const kit::IndexPath &indexPath) override;
};
