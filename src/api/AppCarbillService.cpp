#include "api/AppCarbillService.h"

namespace api::app_carbill {

QVariantMap io_carbill_list(const QVariantMap &params, Answered answered, Failed failed)
{
    return post(QStringLiteral("app_carbill/io_carbill_list"), params, std::move(answered), std::move(failed));
}

QVariantMap io_carbill_detail(const QString &carbillNo, Answered answered, Failed failed)
{
    return post(QStringLiteral("app_carbill/io_carbill_detail"), {{kCarbillNo, carbillNo}}, std::move(answered),
                std::move(failed));
}

} // namespace api::app_carbill
