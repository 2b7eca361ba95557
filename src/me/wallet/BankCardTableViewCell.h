#pragma once
// A bank-card row as laid out: the bank's icon, name and card text, and an unbinding button that does nothing.
#include "kit/views/TableViewCell.h"

class QLabel;
class QPushButton;

namespace kit {
class Label;
} // namespace kit

class BankCardTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit BankCardTableViewCell(QWidget *parent = nullptr);

    // Unbinding a card is not offered on the device.
    void unBundingClicked();

    QLabel *bankIconImageView = nullptr;
    kit::Label *bankNameLabel = nullptr;
    kit::Label *cardInfoLabel = nullptr;
    QPushButton *UnbundingButton = nullptr;
};
