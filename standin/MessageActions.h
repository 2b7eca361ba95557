#pragma once
// app_message: a driver's bid on a cargo offer of the goods market, taken once per driver and offer.
#include "standin/ActionModule.h"

namespace standin {

class MessageActions : public ActionModule
{
public:
    explicit MessageActions(Services &services);
    void install(ActionTable &table) override;

private:
    ActionResult grabBill(const ActionRequest &request);

    Services &m_services;
};

} // namespace standin
