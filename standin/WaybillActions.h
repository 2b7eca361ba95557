#pragma once
// app_waybill: the goods market's cargo offers, page by page near a position, and one offer in full;
// also seeds the demo offers.
#include "standin/ActionModule.h"

#include <optional>

namespace standin {

class WaybillActions : public ActionModule
{
public:
    explicit WaybillActions(Services &services);
    void install(ActionTable &table) override;
    void seedDemo() override;
    void seedOffers(int count) override;

private:
    ActionResult waybillList(const ActionRequest &request);
    ActionResult waybillDetail(const ActionRequest &request);

    Services &m_services;
};

} // namespace standin
