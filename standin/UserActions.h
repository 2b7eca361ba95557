#pragma once
// app_user: profile and its edits, push key, position reports, password change, avatar upload and logout;
// also seeds the demo driver and cargo owner.
#include "standin/ActionModule.h"

namespace standin {

class UserActions : public ActionModule
{
public:
    explicit UserActions(Services &services);
    void install(ActionTable &table) override;
    void seedDemo() override;

private:
    ActionResult userInfo(const ActionRequest &request);
    ActionResult pushKey(const ActionRequest &request);
    ActionResult position(const ActionRequest &request);
    ActionResult changePassword(const ActionRequest &request);
    ActionResult uploadImage(const ActionRequest &request);
    ActionResult changeUserInfo(const ActionRequest &request);
    ActionResult logout(const ActionRequest &request);

    Services &m_services;
};

} // namespace standin
