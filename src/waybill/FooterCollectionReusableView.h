#pragma once
// The end of an order's photo grid: a button that adds a photo to the grid.
#include "kit/views/ReusableView.h"

#include <functional>

class QPushButton;

class FooterCollectionReusableView : public kit::ReusableView
{
    Q_OBJECT
public:
    explicit FooterCollectionReusableView(QWidget *parent = nullptr);

    std::function<void()> AddPhotosBlock;
    QPushButton *addButton = nullptr;

    void AddPhotos();

protected:
    void resizeEvent(QResizeEvent *event) override;
};
