#pragma once
// A layout measure that layouts mark as a hairline: a measure of exactly one point becomes one device
// pixel, so separator lines stay as thin as the screen can draw them; any other measure is left alone.
#include <QtGlobal>

class NSLayoutConstraintHairline
{
public:
    explicit NSLayoutConstraintHairline(qreal constant) : m_constant(constant) {}

    // Applies the rule for the main screen's scale; the layout calls it once the measure is set.
    void awakeFromNib();
    qreal constant() const { return m_constant; }

    // The measure `constant` becomes on a screen of `scale` device pixels per point.
    static qreal hairline(qreal constant, qreal scale);
    // Device pixels per point of the main screen.
    static qreal mainScreenScale();

private:
    qreal m_constant;
};
