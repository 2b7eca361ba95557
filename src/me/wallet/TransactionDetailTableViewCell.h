#pragma once
// A row of the transaction list: the way and time of a transaction on the left, its amount and the balance
// after it on the right, as laid out (nothing is set).
#include "kit/views/TableViewCell.h"

namespace kit {
class Label;
} // namespace kit

class TransactionDetailTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit TransactionDetailTableViewCell(QWidget *parent = nullptr);

    kit::Label *getwayTitleLabel = nullptr;
    kit::Label *timeLabel = nullptr;
    kit::Label *balanceLabel = nullptr;
    kit::Label *changeNumberLabel = nullptr;
};
