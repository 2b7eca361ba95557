#pragma once
// How the order details write the numbers of an order's detail.
#include <QString>

namespace waybill {

// "%.2f米 %@" of a vehicle length and type, showing what is there: a null length leaves the type alone,
// a null type the length alone, both null an empty text.
QString vehicleText(const QString &carLength, const QString &carType);
// "%.2f元" of an amount text read as a single-precision value.
QString yuan(const QString &amount);
// "%.2f米" of a length text; an empty text for a null one.
QString metres(const QString &length);
// "%.2f吨" of a weight text.
QString tonnes(const QString &weight);

} // namespace waybill
