/*
 * Posts the two app_carbill actions. The list body starts from the shared nearby-list shape, paged
 * on carbill_no, and then takes the vehicle filter's choices; the detail body names one offer.
 */
#include "api/AppCarbillService.h"

#include "api/MarketListKeys.h"

namespace api::app_carbill {

namespace {

constexpr QLatin1String kCarbillNo("carbill_no");

} // namespace

QVariantMap io_carbill_list(const ListParams &params, Answered answered, Failed failed)
{
    QVariantMap body = nearbyListBody(kCarbillNo, params);
    const VehicleFilter &filter = params.filter;
    // Each filter text goes in only when it is non-null.
    insertPresent(body, {{QLatin1String("custom_city"), filter.custom_city},
                         {QLatin1String("receiver_city"), filter.receiver_city},
                         {QLatin1String("car_type"), filter.car_type},
                         {QLatin1String("car_length"), filter.car_length},
                         {QLatin1String("car_weight"), filter.car_weight},
                         {QLatin1String("driver_type"), filter.driver_type}});
    // The qualifications are sent as an array only while at least one is chosen; an empty list
    // sends no cert key at all.
    if (!filter.cert.isEmpty())
        body.insert(QStringLiteral("cert"), filter.cert);
    return post(QStringLiteral("app_carbill/io_carbill_list"), body, std::move(answered), std::move(failed));
}

QVariantMap io_carbill_detail(const QString &carbillNo, Answered answered, Failed failed)
{
    // The detail body holds only the offer's number, under the same carbill_no key the list pages
    // on.
    return post(QStringLiteral("app_carbill/io_carbill_detail"), {{kCarbillNo, carbillNo}}, std::move(answered),
                std::move(failed));
}

} // namespace api::app_carbill
