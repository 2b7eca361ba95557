#include "api/AppMessageService.h"

namespace api::app_message {

namespace {

// A bid placed from the goods market (a bid on a pushed offer is another kind).
const QString kMarketBid = QStringLiteral("查询");

} // namespace

QVariantMap grab_bill(const QString &userNo, const QString &userType, const QString &orderNo, const QString &price,
                      Answered answered, Failed failed)
{
    const QVariantMap body = {{QStringLiteral("user_no"), userNo},
                              {QStringLiteral("user_type"), userType},
                              {QStringLiteral("order_no"), orderNo},
                              {QStringLiteral("grab_type"), kMarketBid},
                              {QStringLiteral("price"), price}};
    return post(QStringLiteral("app_message/grab_bill"), body, std::move(answered), std::move(failed));
}

} // namespace api::app_message
