#pragma once
// Logging a user in and out the way the app's own login and logout store it, for screens that read the
// login state.
#include <QString>

namespace harness {

struct TestUser
{
    QString userNo;
    QString userType; // "1" driver, "2" cargo owner
    QString name;
    QString account; // the phone number typed at the login
};

// The stand-in's demo driver.
inline const TestUser kDemoDriver{QStringLiteral("100001"), QStringLiteral("1"), QStringLiteral("张建国"),
                                  QStringLiteral("13800000001")};

// Stores `user` as logged in, with `passwordVerifier` as the stored password (none by default).
void logIn(const TestUser &user = kDemoDriver, const QString &passwordVerifier = QString());
// Stores the logout: nobody logged in, no identity.
void logOut();

} // namespace harness
