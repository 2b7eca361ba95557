#pragma once
// An item of the points home's grid as laid out: the goods image, its name and its price in points, on a
// rounded, thinly bordered card.
#include "kit/views/CollectionViewCell.h"

class QLabel;

namespace kit {
class Label;
} // namespace kit

class PointCollectionViewCell : public kit::CollectionViewCell
{
    Q_OBJECT
public:
    explicit PointCollectionViewCell(QWidget *parent = nullptr);

    QWidget *contentSuperview = nullptr;
    QLabel *iamgeview = nullptr;
    kit::Label *titleLabel = nullptr;
    kit::Label *pointNumberLabel = nullptr;
};
