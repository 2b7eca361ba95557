#pragma once
// The label of most cells and screens: built from a layout on a screen narrower than 414 points, it
// shrinks its font in proportion to the screen width; a label made in code keeps its font.
#include "kit/views/Label.h"

class CustomLabel : public kit::Label
{
    Q_OBJECT
public:
    using kit::Label::Label;

    // Scales the layout's font once, when the nib has built the label.
    Q_INVOKABLE void awakeFromNib();

    // The size a layout font of `layoutSize` points gets on a screen `screenWidth` points wide.
    static qreal scaledFontSize(qreal layoutSize, int screenWidth);
};
