#pragma once
// A thumbnail of a receipt or damage photo in an order's photo grid.
#include "kit/views/CollectionViewCell.h"

namespace kit {
class ImageView;
}

class OrderCollectionViewCell : public kit::CollectionViewCell
{
    Q_OBJECT
public:
    explicit OrderCollectionViewCell(QWidget *parent = nullptr);

    kit::ImageView *imageView = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
