#pragma once
// app_message: a driver's bid on a cargo offer of the goods market, taken once per driver and offer, and the
// message centre: the transport offers pushed to the driver with his bids on them, the goods orders of one
// of them, and the driver's own bids from the goods market; the vehicle offers a driver publishes, changes and
// removes himself; his consultations with shippers about goods offers.
#include "standin/ActionModule.h"
#include "standin/Consultations.h"
#include "standin/PushedOffers.h"

#include <optional>

namespace standin {

class MessageActions : public ActionModule
{
public:
    explicit MessageActions(Services &services);
    void install(ActionTable &table) override;
    void seedDemo() override;

private:
    ActionResult grabBill(const ActionRequest &request);
    ActionResult grabBillSend(const ActionRequest &request);
    ActionResult pushedOfferList(const ActionRequest &request);
    ActionResult pushedOfferOrders(const ActionRequest &request);
    ActionResult ownBidList(const ActionRequest &request);
    // The account of the user_no sent, whatever the user_type; empty when there is none.
    QVariantMap offerOwner(const ActionRequest &request);
    std::optional<ActionResult> refusedOffer(const QVariantMap &owner, const ActionRequest &request);
    ActionResult sendCarBill(const ActionRequest &request);
    ActionResult carMessageDo(const ActionRequest &request);
    ActionResult deleteCarBill(const ActionRequest &request);
    ActionResult consultList(const ActionRequest &request);
    ActionResult consultDetail(const ActionRequest &request);
    ActionResult consultMessage(const ActionRequest &request);
    // Bids of the demo driver in each state, with and without remarks.
    void seedOwnBids(const QString &driver);

    Services &m_services;
    PushedOffers m_pushed;
    Consultations m_consults;
};

} // namespace standin
