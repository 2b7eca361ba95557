/*
 * Posts the two app_recommend actions: the list with an empty body and the detail with only the
 * company's cust_id. Each returns what post returns.
 */
#include "api/AppRecommendService.h"

namespace api::app_recommend {

QVariantMap io_recommend_list(Answered answered, Failed failed)
{
    return post(QStringLiteral("app_recommend/io_recommend_list"), {}, std::move(answered), std::move(failed));
}

QVariantMap io_recommend_detail(const QString &custId, Answered answered, Failed failed)
{
    return post(QStringLiteral("app_recommend/io_recommend_detail"), {{QStringLiteral("cust_id"), custId}},
                std::move(answered), std::move(failed));
}

} // namespace api::app_recommend
