#include "waybill/OrderInfoText.h"

#include "common/FloatValue.h"

namespace waybill {

QString vehicleText(const QString &carLength, const QString &carType)
{
    if (carLength.isNull())
        return carType.isNull() ? QString(QLatin1String("")) : carType;
    const QString length = QString::asprintf("%.2f米", double(floatValue(carLength)));
    return carType.isNull() ? length : length + u' ' + carType;
}

QString yuan(const QString &amount)
{
    return QString::asprintf("%.2f元", double(floatValue(amount)));
}

} // namespace waybill
