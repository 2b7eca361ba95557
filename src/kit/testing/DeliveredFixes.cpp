/*
 * Keeps one process-wide list, created on first use and only ever appended to, behind a read-only
 * accessor.
 */
#include "kit/testing/DeliveredFixes.h"

namespace kit {
namespace {

QList<QPointF> &fixes()
{
    static QList<QPointF> delivered;
    return delivered;
}

} // namespace

const QList<QPointF> &deliveredFixes() { return fixes(); }

void recordDeliveredFix(double latitude, double longitude) { fixes() << QPointF(latitude, longitude); }

} // namespace kit
