#pragma once
// The width a label needs to draw a text whole. A label ends its line with "…" as soon as the text is wider than
// it by any fraction of a pixel, so the measure is rounded up, never down.
#include <QFont>
#include <QString>

class QLabel;

int wholeTextWidth(const QFont &font, const QString &text);
// The label's own text in its own font, with its margins.
int wholeTextWidth(const QLabel &label);
// Gives `label` the largest font, up to `largestPixelSize`, in which its text fits its width, as a phone label that
// shrinks its text to fit does; again whenever the label is resized. Call it again after each new text.
void shrinkFontToFit(QLabel *label, int largestPixelSize);
