/*
 * Builds the bodies of the app_message actions from the caller's Identity and posts each under
 * "app_message/<action>". Bids, lists and consultations start from identityBody(identity). The
 * vehicle-offer actions start from offerUserBody, which keeps the user number but replaces the
 * type with kOfferUserType. Paged lists go through pageBody, and two of them add the fixed page
 * size. carBillBody normalises a CarBill before sending, and car_message_do reuses it with the
 * offer number added.
 */
#include "api/AppMessageService.h"

namespace api::app_message {

namespace {

// A bid placed from the goods market (a bid on a pushed offer is another kind).
const QString kMarketBid = QStringLiteral("查询");
// A bid on an offer the service pushed.
const QString kPushedBid = QStringLiteral("推送");
// Sent as text, like every value here; get_grab_bill_list_find, get_consult_list and
// get_consult_detail send no page size at all.
const QString kPageSize = QStringLiteral("10");
// The vehicle-offer actions name their user as type "4", whatever the logged-in user's type.
const QString kOfferUserType = QStringLiteral("4");
// The plate sent when the profile has none.
const QString kNoPlate = QStringLiteral("*******");

// The page number goes out as decimal text, e.g. page 3 becomes "3"; zero or negative pages are
// not checked.
QVariantMap pageBody(const Identity &identity, int page)
{
    QVariantMap body = identityBody(identity);
    body.insert(QStringLiteral("page"), QString::number(page));
    return body;
}

// The finished page asks for the offers "bid on": the service answers with their outcome.
QString statusOf(PushedState state)
{
    // Finished breaks out of the switch rather than returning inside it, so the final return also
    // covers any value outside the three enumerators.
    switch (state) {
    case PushedState::NotBid:
        return QStringLiteral("未竞价");
    case PushedState::Bidding:
        return QStringLiteral("竞价中");
    case PushedState::Finished:
        break;
    }
    return QStringLiteral("已竞价");
}

// Builds a fresh Identity from the user number and the fixed type, so the caller's own type never
// reaches these bodies.
QVariantMap offerUserBody(const Identity &identity) { return identityBody({identity.userNo, kOfferUserType}); }

QVariantMap carBillBody(const Identity &identity, const CarBill &bill)
{
    QVariantMap body = offerUserBody(identity);
    // Works on a copy so the caller's bill is untouched; only one trailing unit character is
    // removed, e.g. "9.6米" becomes "9.6" while "9.6" stays as it is.
    QString length = bill.car_length;
    if (length.endsWith(QStringLiteral("米")))
        length.chop(1);
    // Merges these keys into the identity keys already in the body. An empty plate is replaced by
    // kNoPlate, a null remark becomes an empty text so the remark is never null, and car_instruct
    // is always empty.
    body.insert({{QStringLiteral("car_no"), bill.car_no.isEmpty() ? kNoPlate : bill.car_no},
                 {QStringLiteral("car_type"), bill.car_type},
                 {QStringLiteral("custom_city"), bill.custom_city},
                 {QStringLiteral("receiver_city"), bill.receiver_city},
                 {QStringLiteral("car_weight"), bill.car_weight},
                 {QStringLiteral("car_length"), length},
                 {QStringLiteral("car_volume"), bill.car_volume},
                 {QStringLiteral("car_remark"), bill.car_remark.isNull() ? QStringLiteral("") : bill.car_remark},
                 {QStringLiteral("car_instruct"), QStringLiteral("")},
                 {QStringLiteral("driver_type"), bill.driver_type},
                 {QStringLiteral("carbill_time"), bill.carbill_time}});
    return body;
}

} // namespace

QVariantMap grab_bill(const Identity &identity, const QString &orderNo, const QString &price, Answered answered,
                      Failed failed)
{
    QVariantMap body = identityBody(identity);
    body.insert(QStringLiteral("order_no"), orderNo);
    // The market bid and the pushed-offer bid differ in their offer key (order_no versus ts_no),
    // their path and their grab_type constant.
    body.insert(QStringLiteral("grab_type"), kMarketBid);
    body.insert(QStringLiteral("price"), price);
    return post(QStringLiteral("app_message/grab_bill"), body, std::move(answered), std::move(failed));
}

QVariantMap grab_bill_send(const Identity &identity, const QString &tsNo, const QString &price, Answered answered,
                           Failed failed)
{
    QVariantMap body = identityBody(identity);
    body.insert(QStringLiteral("ts_no"), tsNo);
    body.insert(QStringLiteral("grab_type"), kPushedBid);
    body.insert(QStringLiteral("price"), price);
    return post(QStringLiteral("app_message/grab_bill_send"), body, std::move(answered), std::move(failed));
}

QVariantMap get_grab_bill_list_send(const Identity &identity, PushedState state, int page, Answered answered,
                                    Failed failed)
{
    // Unlike get_grab_bill_list_find, this list sends the page size and the status text that
    // statusOf picks for the tab's state.
    QVariantMap body = pageBody(identity, page);
    body.insert(QStringLiteral("pagesize"), kPageSize);
    body.insert(QStringLiteral("status"), statusOf(state));
    return post(QStringLiteral("app_message/get_grab_bill_list_send"), body, std::move(answered), std::move(failed));
}

QVariantMap send_message_order_list(const Identity &identity, const QString &tsNo, int page, Answered answered,
                                    Failed failed)
{
    QVariantMap body = pageBody(identity, page);
    body.insert(QStringLiteral("pagesize"), kPageSize);
    body.insert(QStringLiteral("ts_no"), tsNo);
    return post(QStringLiteral("app_message/send_message_order_list"), body, std::move(answered), std::move(failed));
}

QVariantMap get_grab_bill_list_find(const Identity &identity, int page, Answered answered, Failed failed)
{
    return post(QStringLiteral("app_message/get_grab_bill_list_find"), pageBody(identity, page), std::move(answered),
                std::move(failed));
}

QVariantMap send_car_bill(const Identity &identity, const CarBill &bill, Answered answered, Failed failed)
{
    return post(QStringLiteral("app_message/send_car_bill"), carBillBody(identity, bill), std::move(answered),
                std::move(failed));
}

QVariantMap car_message_do(const Identity &identity, const QString &carbillNo, const CarBill &bill, Answered answered,
                           Failed failed)
{
    QVariantMap body = carBillBody(identity, bill);
    // Same fields as a new offer, plus the number of the offer being replaced.
    body.insert(QStringLiteral("carbill_no"), carbillNo);
    return post(QStringLiteral("app_message/car_message_do"), body, std::move(answered), std::move(failed));
}

QVariantMap delete_car_bill(const Identity &identity, const QString &carbillNo, Answered answered, Failed failed)
{
    // Deletion sends only the user number, the fixed type and the offer number, and none of the
    // bill fields.
    QVariantMap body = offerUserBody(identity);
    body.insert(QStringLiteral("carbill_no"), carbillNo);
    return post(QStringLiteral("app_message/delete_car_bill"), body, std::move(answered), std::move(failed));
}

QVariantMap get_consult_list(const Identity &identity, int page, Answered answered, Failed failed)
{
    return post(QStringLiteral("app_message/get_consult_list"), pageBody(identity, page), std::move(answered),
                std::move(failed));
}

QVariantMap get_consult_detail(const Identity &identity, const QString &consultBill, int page, Answered answered,
                               Failed failed)
{
    QVariantMap body = pageBody(identity, page);
    body.insert(QStringLiteral("consult_bill"), consultBill);
    return post(QStringLiteral("app_message/get_consult_detail"), body, std::move(answered), std::move(failed));
}

QVariantMap consult_message(const Identity &identity, const QString &orderNo, const QString &content, Answered answered,
                            Failed failed)
{
    QVariantMap body = identityBody(identity);
    // The order number goes under consult_bill, the key get_consult_detail uses for its thread, so
    // a message sent and the thread read back share one identifier.
    body.insert(QStringLiteral("consult_bill"), orderNo);
    body.insert(QStringLiteral("consult_content"), content);
    return post(QStringLiteral("app_message/consult_message"), body, std::move(answered), std::move(failed));
}

} // namespace api::app_message
