#pragma once
// app_login: login, SMS codes, registration and the reset of a forgotten password.
#include "standin/ActionModule.h"

namespace standin {

class LoginActions : public ActionModule
{
public:
    explicit LoginActions(Services &services);
    void install(ActionTable &table) override;

    // The phone rule the app applies before asking for a code.
    static bool isMobileNumber(const QString &text);

private:
    ActionResult login(const ActionRequest &request);
    ActionResult registrationCode(const ActionRequest &request);
    ActionResult registerUser(const ActionRequest &request);
    ActionResult resetCode(const ActionRequest &request);
    ActionResult resetPassword(const ActionRequest &request);

    Services &m_services;
};

} // namespace standin
