#pragma once
// One branch tab of the company and line details: the branch's name.
#include "kit/views/CollectionViewCell.h"

class CustomLabel;

class LineDetailCollectionViewCell : public kit::CollectionViewCell
{
    Q_OBJECT
public:
    explicit LineDetailCollectionViewCell(QWidget *parent = nullptr);

    CustomLabel *titleLabel = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
