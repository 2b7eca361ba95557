#pragma once
// A goods row of the lottery and exchange lists as laid out: its image with a lottery badge, name, price in
// points and a red-bordered action button.
#include "kit/views/TableViewCell.h"

class QLabel;
class QPushButton;

namespace kit {
class Label;
} // namespace kit

class ExchangeItemTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit ExchangeItemTableViewCell(QWidget *parent = nullptr);

    QLabel *LotteryImageview = nullptr;
    QLabel *titleImageview = nullptr;
    kit::Label *titleLabel = nullptr;
    kit::Label *pointNumberLabel = nullptr;
    QPushButton *functionBtn = nullptr;
};
