#pragma once
// An order's detail as `get_order_info` answers it: the order record and its receipt and damage photos.
#include "waybill/OrderInfoModel.h"

#include <QStringList>

#include <optional>

class ReplyEnvelope;

struct OrderInfoRecord
{
    OrderInfoModel user;
    // The photos' addresses (each item's `receipt_url`), in the order to be shown.
    QStringList receipt;
    QStringList damage;

    // The record of a reply with `code` 1 whose `user` is an object; none from any other reply.
    static std::optional<OrderInfoRecord> fromReply(const ReplyEnvelope &reply);
};
