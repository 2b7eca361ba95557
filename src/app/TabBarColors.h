#pragma once
// Title colours of every tab button of the app, the system bar's and the cargo-owner bar's alike.
#include "common/Palette.h"

#include <QColor>

namespace TabBarColors {

// The platform's grey: 50 % white.
inline QColor normalTitle() { return QColor::fromRgbF(0.5, 0.5, 0.5); }
inline QColor selectedTitle() { return palette::blue(); }

} // namespace TabBarColors
