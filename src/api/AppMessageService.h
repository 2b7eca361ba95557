#pragma once
// The service module app_message: the driver's bid on a cargo offer of the goods market, and the message
// centre: the transport offers pushed to the driver with his bids on them, the goods orders of one such offer,
// and the driver's own bids from the goods market; the driver's vehicle offer published, changed and deleted;
// his consultations with shippers about goods offers.
// One function per action; the action's keys and constant values live here and nowhere else.
// Each returns the body it sent.
#include "api/ServicePost.h"

namespace api::app_message {

// Bids `price` (yuan as text, e.g. "1500.0") on the offer `orderNo`; code 1 when the bid was taken,
// otherwise `result` says why not.
QVariantMap grab_bill(const Identity &identity, const QString &orderNo, const QString &price, Answered answered,
                      Failed failed);

// The bid states of the pushed transport offers, each a page of its own.
enum class PushedState { NotBid, Bidding, Finished };

// Bids `price` (yuan with one decimal, e.g. "350.0") on the pushed transport offer `tsNo`.
QVariantMap grab_bill_send(const Identity &identity, const QString &tsNo, const QString &price, Answered answered,
                           Failed failed);
// One page (ten rows) of the transport offers pushed to the user in `state`: {list: [offer]}.
QVariantMap get_grab_bill_list_send(const Identity &identity, PushedState state, int page, Answered answered,
                                    Failed failed);
// One page (ten rows) of the goods orders of the pushed offer `tsNo`: {list: [goods offer]}.
QVariantMap send_message_order_list(const Identity &identity, const QString &tsNo, int page, Answered answered,
                                    Failed failed);
// One page (ten rows, no page size sent) of the user's bids from the goods market: {list: [goods offer]}.
QVariantMap get_grab_bill_list_find(const Identity &identity, int page, Answered answered, Failed failed);

// A vehicle offer as the driver fills it in: texts as chosen and typed.
struct CarBill
{
    QString car_no; // the profile's plate; empty sends "*******"
    QString car_type;
    QString custom_city;
    QString receiver_city;
    QString car_weight;
    QString car_length; // a trailing "米" is left off
    QString car_volume;
    QString car_remark;
    QString driver_type;
    QString carbill_time;
};

// The three name the user by `identity`'s user_no with the type "4", whatever the user's type.
// Publishes `bill` as a new offer.
QVariantMap send_car_bill(const Identity &identity, const CarBill &bill, Answered answered, Failed failed);
// Replaces the offer `carbillNo` by `bill`.
QVariantMap car_message_do(const Identity &identity, const QString &carbillNo, const CarBill &bill, Answered answered,
                           Failed failed);
// Deletes the offer `carbillNo`.
QVariantMap delete_car_bill(const Identity &identity, const QString &carbillNo, Answered answered, Failed failed);

// One page (ten rows) of the user's consultations: {list: [consultation]}, an empty page `[]`.
QVariantMap get_consult_list(const Identity &identity, int page, Answered answered, Failed failed);
// One page (ten messages, page 1 the newest, newest first) of the thread `consultBill` (a consultation's number or
// a goods offer's order_no): {goods_detail: [summary], list: [message]}.
QVariantMap get_consult_detail(const Identity &identity, const QString &consultBill, int page, Answered answered,
                               Failed failed);
// Sends `content` to the thread about the goods offer `orderNo` (sent as consult_bill); code 1 when it was taken.
QVariantMap consult_message(const Identity &identity, const QString &orderNo, const QString &content, Answered answered,
                            Failed failed);

} // namespace api::app_message
