#pragma once
// The service module app_bill: the driver's waybills and their orders, start of transport, arrival and cancel,
// an order's detail and its receipt and damage photos, and the receivables: what each client still owes, that
// client's open bills, and the confirmation that a bill was paid; the driver's own vehicle offers.
// One function per action; the action's keys and constant values live here and nowhere else.
// Each returns the body it sent. A null text (a value the caller's record did not have) is left out.
#include "api/ServicePost.h"

#include <optional>

namespace api::app_bill {

// The position sent with a start or an arrival: the texts stored after the fix.
struct Position
{
    QString latitude;
    QString longitude;
};

// One order of a waybill.
struct Order
{
    QString order_no;
    QString pre_orderno;
};

// What a start or an arrival acts on: a whole waybill, or one order of it.
struct Target
{
    QString ts_no;
    std::optional<Order> order; // none for the whole waybill
};

// One page (ten rows) of the user's waybills in a state ("待接收", "已运输" or "已到货").
QVariantMap get_ts_order_main_list(const Identity &identity, const QString &status, int page, Answered answered,
                                   Failed failed);
// One page (ten rows) of the orders of waybill `tsNo` in a state.
QVariantMap get_order_main_by_ts_no(const Identity &identity, const QString &status, int page, const QString &tsNo,
                                    Answered answered, Failed failed);
QVariantMap start_transport(const Identity &identity, const Target &target, const Position &position, Answered answered,
                            Failed failed);
QVariantMap confirm_arrival(const Identity &identity, const Target &target, const Position &position, Answered answered,
                            Failed failed);
// Cancels a waybill that has not started.
QVariantMap cancle_transaction(const Identity &identity, const QString &tsNo, Answered answered, Failed failed);

// The detail of order `orderNo`: {user, receipt, damage}.
QVariantMap get_order_info(const Identity &identity, const QString &orderNo, Answered answered, Failed failed);

// The photo uploads go through the shared upload screen, which posts its own form: these give the address
// and the fields beside the file. A null `tsNo` (a bill has none) and a null stored position are left out.
QString upload_receipt_image();
QString upload_damege_image();
QVariantMap photoFields(const Identity &identity, const QString &tsNo, const QString &orderNo,
                        const Position &position);

// One page (ten rows, no page size sent) of the clients who owe the user: {list: [{cust_id, custom_name, fee, num}]}.
QVariantMap get_order_ts_pay_list(const Identity &identity, int page, Answered answered, Failed failed);
// One page (ten rows, no page size sent) of the open bills of the client named `customName`: {list: [bill]}.
QVariantMap get_user_order_ts_pay_list(const Identity &identity, int page, const QString &customName, Answered answered,
                                       Failed failed);
// The user confirms he received the money of the bill of order `orderNo`.
QVariantMap conform_get_pay(const Identity &identity, const QString &orderNo, Answered answered, Failed failed);

// One page (ten rows, no page size sent) of the user's own vehicle offers: {carbill: [offer]}.
QVariantMap get_car_bill_list(const Identity &identity, int page, Answered answered, Failed failed);

} // namespace api::app_bill
