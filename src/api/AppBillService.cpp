/*
 * Builds the body of each app_bill action and posts it to the matching path through post,
 * returning the body that was sent. Every body starts from identityBody. The helpers in the
 * anonymous namespace add the shared shapes: a page with a status and a fixed page size, a start
 * or an arrival with waybill, order and position, a single order, and a page with no size. The two
 * photo actions only give their address and fields, because the upload screen posts its own form.
 */
#include "api/AppBillService.h"

#include "net/ServiceUrls.h"

namespace api::app_bill {

namespace {

// Page sizes go out as text, like the page numbers; each page holds ten rows.
const QString kPageSize = QStringLiteral("10");
// The vehicle-offer list always names a driver, whatever type the user logged in as.
const QString kDriverType = QStringLiteral("1");

// The test is for null, not empty: an empty but non-null text is still sent.
void insertPresent(QVariantMap &body, const QString &key, const QString &value)
{
    if (!value.isNull())
        body.insert(key, value);
}

QVariantMap pageBody(const Identity &identity, const QString &status, int page)
{
    QVariantMap body = identityBody(identity);
    body.insert(QStringLiteral("status"), status);
    body.insert(QStringLiteral("pagesize"), kPageSize);
    // The page number goes out as decimal text, so page 3 becomes "3".
    body.insert(QStringLiteral("page"), QString::number(page));
    return body;
}

QVariantMap movementBody(const Identity &identity, const Target &target, const Position &position)
{
    QVariantMap body = identityBody(identity);
    insertPresent(body, QStringLiteral("ts_no"), target.ts_no);
    // The position is inserted without insertPresent, so a movement body always carries both
    // position keys, even when they are null.
    body.insert(QStringLiteral("logintude"), position.longitude);
    body.insert(QStringLiteral("latitude"), position.latitude);
    // A whole-waybill target has no order and sends neither order key; an order target sends
    // whichever of its two numbers is non-null.
    if (target.order) {
        insertPresent(body, QStringLiteral("order_no"), target.order->order_no);
        insertPresent(body, QStringLiteral("pre_orderno"), target.order->pre_orderno);
    }
    return body;
}

QVariantMap orderBody(const Identity &identity, const QString &orderNo)
{
    QVariantMap body = identityBody(identity);
    insertPresent(body, QStringLiteral("order_no"), orderNo);
    return body;
}

QVariantMap receivablePageBody(const Identity &identity, int page)
{
    QVariantMap body = identityBody(identity);
    // No pagesize key is sent for these lists.
    body.insert(QStringLiteral("page"), QString::number(page));
    return body;
}

} // namespace

QVariantMap get_ts_order_main_list(const Identity &identity, const QString &status, int page, Answered answered,
                                   Failed failed)
{
    return post(QStringLiteral("app_bill/get_ts_order_main_list"), pageBody(identity, status, page),
                std::move(answered), std::move(failed));
}

QVariantMap get_order_main_by_ts_no(const Identity &identity, const QString &status, int page, const QString &tsNo,
                                    Answered answered, Failed failed)
{
    QVariantMap body = pageBody(identity, status, page);
    insertPresent(body, QStringLiteral("ts_no"), tsNo);
    return post(QStringLiteral("app_bill/get_order_main_by_ts_no"), body, std::move(answered), std::move(failed));
}

QVariantMap start_transport(const Identity &identity, const Target &target, const Position &position, Answered answered,
                            Failed failed)
{
    return post(QStringLiteral("app_bill/start_transport"), movementBody(identity, target, position),
                std::move(answered), std::move(failed));
}

QVariantMap confirm_arrival(const Identity &identity, const Target &target, const Position &position, Answered answered,
                            Failed failed)
{
    return post(QStringLiteral("app_bill/confirm_arrival"), movementBody(identity, target, position),
                std::move(answered), std::move(failed));
}

QVariantMap cancle_transaction(const Identity &identity, const QString &tsNo, Answered answered, Failed failed)
{
    QVariantMap body = identityBody(identity);
    insertPresent(body, QStringLiteral("ts_no"), tsNo);
    // This action always sends do_type "delete" beside the waybill number.
    body.insert(QStringLiteral("do_type"), QStringLiteral("delete"));
    return post(QStringLiteral("app_bill/cancle_transaction"), body, std::move(answered), std::move(failed));
}

QVariantMap get_order_info(const Identity &identity, const QString &orderNo, Answered answered, Failed failed)
{
    return post(QStringLiteral("app_bill/get_order_info"), orderBody(identity, orderNo), std::move(answered),
                std::move(failed));
}

// Only the address is built here; the upload screen posts the file with photoFields beside it.
QString upload_receipt_image() { return actionUrl(QStringLiteral("app_bill/upload_receipt_image")); }

QString upload_damege_image() { return actionUrl(QStringLiteral("app_bill/upload_damege_image")); }

QVariantMap photoFields(const Identity &identity, const QString &tsNo, const QString &orderNo, const Position &position)
{
    QVariantMap fields = identityBody(identity);
    insertPresent(fields, QStringLiteral("ts_no"), tsNo);
    insertPresent(fields, QStringLiteral("order_no"), orderNo);
    // Unlike movementBody, the position here goes through insertPresent, so a null stored position
    // leaves its keys out.
    insertPresent(fields, QStringLiteral("logintude"), position.longitude);
    insertPresent(fields, QStringLiteral("latitude"), position.latitude);
    return fields;
}

QVariantMap get_order_ts_pay_list(const Identity &identity, int page, Answered answered, Failed failed)
{
    return post(QStringLiteral("app_bill/get_order_ts_pay_list"), receivablePageBody(identity, page),
                std::move(answered), std::move(failed));
}

QVariantMap get_user_order_ts_pay_list(const Identity &identity, int page, const QString &customName, Answered answered,
                                       Failed failed)
{
    QVariantMap body = receivablePageBody(identity, page);
    insertPresent(body, QStringLiteral("custom_name"), customName);
    return post(QStringLiteral("app_bill/get_user_order_ts_pay_list"), body, std::move(answered), std::move(failed));
}

QVariantMap conform_get_pay(const Identity &identity, const QString &orderNo, Answered answered, Failed failed)
{
    return post(QStringLiteral("app_bill/conform_get_pay"), orderBody(identity, orderNo), std::move(answered),
                std::move(failed));
}

QVariantMap get_car_bill_list(const Identity &identity, int page, Answered answered, Failed failed)
{
    // The identity is rebuilt from the user number alone, with kDriverType as its second field. A
    // user who logged in as type "2" is therefore still sent as "1".
    return post(QStringLiteral("app_bill/get_car_bill_list"), receivablePageBody({identity.userNo, kDriverType}, page),
                std::move(answered), std::move(failed));
}

} // namespace api::app_bill
