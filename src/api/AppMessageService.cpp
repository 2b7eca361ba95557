#include "api/AppMessageService.h"

namespace api::app_message {

namespace {

// A bid placed from the goods market (a bid on a pushed offer is another kind).
const QString kMarketBid = QStringLiteral("查询");
// A bid on an offer the service pushed.
const QString kPushedBid = QStringLiteral("推送");
const QString kPageSize = QStringLiteral("10");

QVariantMap pageBody(const Identity &identity, int page)
{
    QVariantMap body = identityBody(identity);
    body.insert(QStringLiteral("page"), QString::number(page));
    return body;
}

// The finished page asks for the offers "bid on": the service answers with their outcome.
QString statusOf(PushedState state)
{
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

} // namespace

QVariantMap grab_bill(const Identity &identity, const QString &orderNo, const QString &price, Answered answered,
                      Failed failed)
{
    QVariantMap body = identityBody(identity);
    body.insert(QStringLiteral("order_no"), orderNo);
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

} // namespace api::app_message
