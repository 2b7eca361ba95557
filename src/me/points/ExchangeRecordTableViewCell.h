#pragma once
// A row of the exchange records as laid out: the goods image, its name, the points paid and the record's
// state; its lottery button does nothing.
#include "kit/views/TableViewCell.h"

class CustomLabel;
class QLabel;

class ExchangeRecordTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit ExchangeRecordTableViewCell(QWidget *parent = nullptr);

    void LotteryClicked();

    QLabel *titleImageview = nullptr;
    CustomLabel *titleLabel = nullptr;
    CustomLabel *pointNumberLabel = nullptr;
    CustomLabel *otherLabel = nullptr;
};
