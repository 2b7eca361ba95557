#pragma once
// app_user: profile and its edits, push key, position reports, password change, avatar upload, certificates and
// logout; also seeds the demo driver and cargo owner, and the driver's certificates.
#include "standin/ActionModule.h"
#include "standin/Certificates.h"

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
    ActionResult certificates(const ActionRequest &request);
    ActionResult uploadCertificate(const ActionRequest &request);
    void seedCertificates();

    Services &m_services;
    Certificates m_certificates;
};

} // namespace standin
