#pragma once
// A row of the points detail as laid out: what the points were for, when, and how many.
#include "kit/views/TableViewCell.h"

namespace kit {
class Label;
} // namespace kit

class PointDetailTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit PointDetailTableViewCell(QWidget *parent = nullptr);

    kit::Label *titleLabel = nullptr;
    kit::Label *timeLabel = nullptr;
    kit::Label *pointNumberLabel = nullptr;
};
