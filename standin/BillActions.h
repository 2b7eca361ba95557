#pragma once
// app_bill: the driver's waybills (transport numbers grouping orders) by state, the orders of one
// waybill, start of transport and arrival with the driver's position, and the cancel of a waybill;
// the receivables (what each client still owes for arrived orders, and that client's open bills) and the
// driver's confirmation that a bill was paid; the driver's own vehicle offers; seeds the demo driver's
// waybills and vehicle offers.
//
// Each order waits, travels or has arrived ("待接收", "已运输", "已到货"); a waybill is listed under every
// state one of its orders is in, with the orders in that state. A whole waybill's start moves its waiting
// orders, its arrival its travelling ones; a waybill may be cancelled only while all its orders wait, and a
// cancelled one leaves every list.
#include "standin/ActionModule.h"

namespace standin {

class BillActions : public ActionModule
{
public:
    explicit BillActions(Services &services);
    void install(ActionTable &table) override;
    void seedDemo() override;

private:
    ActionResult waybillList(const ActionRequest &request);
    ActionResult ordersOfWaybill(const ActionRequest &request);
    ActionResult startTransport(const ActionRequest &request);
    ActionResult confirmArrival(const ActionRequest &request);
    ActionResult cancelWaybill(const ActionRequest &request);
    ActionResult orderInfo(const ActionRequest &request);
    // Adds the request's photo to the order's receipt or damage pictures.
    ActionResult uploadPhoto(const ActionRequest &request, const QString &kind);
    // Draws a few receipt and damage photos and the shippers' pictures for the demo.
    void seedPictures(const QString &driver);
    QVariantList pictureItems(const QString &owner, const QString &kind, const QUrl &baseUrl);
    // The requester's own order, with its waybill's client as `company`; empty otherwise.
    QVariantMap ownOrder(const QString &userNo, const QString &orderNo);

    // Start and arrival share everything but the stages they move between and their texts.
    struct Move;
    ActionResult moveOrders(const ActionRequest &request, const Move &move);

    // Receivables: pages of ten rows, without a page size.
    ActionResult clientsOwing(const ActionRequest &request);
    ActionResult billsOfClient(const ActionRequest &request);
    ActionResult confirmPayment(const ActionRequest &request);
    // The requester's own vehicle offers, pages of ten without a page size.
    ActionResult ownVehicleOffers(const ActionRequest &request);
    static ActionResult receivablePage(const QList<QVariantMap> &rows,
                                       const std::function<QVariantMap(const QVariantMap &)> &record);

    // The requester's own waybill that has not been cancelled, with its order counts; empty otherwise.
    QVariantMap ownWaybill(const QString &userNo, const QString &tsNo);

    Services &m_services;
};

} // namespace standin
