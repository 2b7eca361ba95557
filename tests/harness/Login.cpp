#include "harness/Login.h"

#include "common/LoginState.h"

#include <QVariantMap>

namespace harness {

void logIn(const TestUser &user, const QString &passwordVerifier)
{
    LoginState::storeLogin({{QStringLiteral("user_no"), user.userNo},
                            {QStringLiteral("user_type"), user.userType},
                            {QStringLiteral("user_name"), user.name}},
                           user.account, passwordVerifier);
}

void logOut() { LoginState::storeLogout(); }

} // namespace harness
