#pragma once
// An image view that layouts use for pictures with rounded corners.
#include "kit/views/ImageView.h"

class CustomImageView : public kit::ImageView
{
    Q_OBJECT
public:
    using kit::ImageView::ImageView;

    static constexpr qreal kCornerRadius = 6;

    // Rounds the corners and clips the picture to them; the nib calls it once the view is built.
    Q_INVOKABLE void awakeFromNib() { setCornerRadius(kCornerRadius); }
};
