#pragma once
// app_carbill: the vehicle market's offers, page by page near a position, and one offer in full; also seeds the
// demo vehicles with their pictures.
#include "standin/ActionModule.h"

namespace standin {

class CarbillActions : public ActionModule
{
public:
    explicit CarbillActions(Services &services);
    void install(ActionTable &table) override;
    void seedDemo() override;
    void seedOffers(int count) override;

private:
    ActionResult carbillList(const ActionRequest &request);
    ActionResult carbillDetail(const ActionRequest &request);

    Services &m_services;
};

} // namespace standin
