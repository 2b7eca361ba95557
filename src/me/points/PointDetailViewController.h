#pragma once
// The points detail: the user's points over ten placeholder rows, and the way to the exchange items.
#include "me/wallet/FixedRowsListViewController.h"

namespace kit {
class Label;
} // namespace kit

class PointDetailViewController : public FixedRowsListViewController
{
    Q_OBJECT
public:
    PointDetailViewController();

    void exchangeClicked();

    QPointer<kit::Label> pointNumberLabel;

protected:
    QWidget *makeHeaderView(QWidget *page) override;
    void registerCell(kit::TableView *tableView) override;
};
