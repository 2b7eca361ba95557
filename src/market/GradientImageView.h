#pragma once
// A logo that darkens toward its bottom: its lower half runs from clear into #212121 at half opacity,
// so white text laid over it stays readable.
#include "kit/views/ImageView.h"

class GradientImageView : public kit::ImageView
{
    Q_OBJECT
public:
    using kit::ImageView::ImageView;

protected:
    void paintEvent(QPaintEvent *event) override;
};
