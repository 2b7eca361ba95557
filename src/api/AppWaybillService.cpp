/*
 * Builds the goods market's list request from the shared position-based body plus the goods
 * filter, and the detail request from a single order number. Both are posted under "app_waybill/".
 */
#include "api/AppWaybillService.h"

#include "api/MarketListKeys.h"

namespace api::app_waybill {

namespace {

constexpr QLatin1String kOrderNo("order_no");

} // namespace

QVariantMap io_waybill_list(const ListParams &params, Answered answered, Failed failed)
{
    // kOrderNo is the cursor key, so a later page names the last offer by its order_no.
    // insertPresent then drops each filter choice that is null, while an empty but non-null text
    // is still sent.
    QVariantMap body = nearbyListBody(kOrderNo, params);
    const GoodsFilter &filter = params.filter;
    insertPresent(body, {{QLatin1String("custom_city"), filter.custom_city},
                         {QLatin1String("receiver_city"), filter.receiver_city},
                         {QLatin1String("goods_variety"), filter.goods_variety},
                         {QLatin1String("goods_type"), filter.goods_type},
                         {QLatin1String("goods_weight"), filter.goods_weight},
                         {QLatin1String("goods_volume"), filter.goods_volume},
                         {QLatin1String("time"), filter.time}});
    return post(QStringLiteral("app_waybill/io_waybill_list"), body, std::move(answered), std::move(failed));
}

QVariantMap io_waybill_detail(const QString &orderNo, Answered answered, Failed failed)
{
    return post(QStringLiteral("app_waybill/io_waybill_detail"), {{kOrderNo, orderNo}}, std::move(answered),
                std::move(failed));
}

} // namespace api::app_waybill
