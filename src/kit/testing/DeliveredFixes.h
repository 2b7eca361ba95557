#pragma once
// Every fix the location doubles handed out in this process, so that a test can check no log line shows one.
#include <QList>
#include <QPointF>

namespace kit {

// Latitude as x, longitude as y.
const QList<QPointF> &deliveredFixes();
void recordDeliveredFix(double latitude, double longitude);

} // namespace kit
