#include "api/AppWaybillService.h"

namespace api::app_waybill {

QVariantMap io_waybill_list(const QVariantMap &params, Answered answered, Failed failed)
{
    return post(QStringLiteral("app_waybill/io_waybill_list"), params, std::move(answered), std::move(failed));
}

QVariantMap io_waybill_detail(const QString &orderNo, Answered answered, Failed failed)
{
    return post(QStringLiteral("app_waybill/io_waybill_detail"), {{kOrderNo, orderNo}}, std::move(answered),
                std::move(failed));
}

} // namespace api::app_waybill
