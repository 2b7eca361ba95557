#pragma once
// How the order details lay out their figures: caption and value lines of the detail cards (common/DetailCards).
#include <QList>
#include <QString>

class CustomLabel;
class QGridLayout;
class QWidget;

namespace waybill {

// A value of a detail, named after its outlet, wrapping its text.
CustomLabel *makeDetailLabel(const char *outlet, QWidget *parent);

struct DetailRow
{
    QString caption;
    const char *outlet;
    CustomLabel **label; // receives the value label
};
// One line per row, its caption on the left and its value taking the rest of the width.
QGridLayout *makeDetailRows(const QList<DetailRow> &rows, QWidget *parent);

} // namespace waybill
