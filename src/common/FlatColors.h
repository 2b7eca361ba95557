#pragma once
// Colours from hexadecimal text, and a palette of named flat colours.
#include <QColor>
#include <QString>

// Every "#" is removed; three digits are doubled to six and six get "ff" (opaque) appended; the
// text is then read as one 32-bit hexadecimal number up to its first non-hex character, whose
// bytes are red, green, blue and alpha. Other lengths are read as they are, right-aligned in
// the 32 bits ("1234" is blue 0x12 at alpha 0x34); a number too large reads as all ones, and a
// text without hex digits gives transparent black.
QColor colorWithHexCode(const QString &hexCode);

QColor flatTurquoiseColor();
QColor flatGreenSeaColor();
QColor flatEmeraldColor();
QColor flatNephritisColor();
QColor flatPeterRiverColor();
QColor flatBelizeHoleColor();
QColor flatAmethystColor();
QColor flatWisteriaColor();
QColor flatWetAsphaltColor();
QColor flatMidNightColor();
QColor flatSunFlowerColor();
QColor flatOrangeColor();
QColor flatCarrotColor();
QColor flatPumpkinColor();
QColor flatAlizarinColor();
QColor flatPomegranateColor();
QColor flatCloudColor();
QColor flatSilverColor();
QColor flatConcreteColor();
QColor flatAsbestosColor();
