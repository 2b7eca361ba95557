#pragma once
// Logging a user in and out the way the app's own login and logout store it, for screens that read the
// login state.
#include <QString>
#include <QVariantMap>

namespace harness {

// By default the stand-in's demo driver.
struct TestUser
{
    QString userNo = QStringLiteral("100001");
    QString userType = QStringLiteral("1"); // "1" driver, "2" cargo owner
    QString name = QStringLiteral("张建国");
    QString account = QStringLiteral("13800000001"); // the phone number typed at the login
};

inline const TestUser kDemoDriver;

// Stores `user` as logged in, with `passwordVerifier` as the stored password (none by default).
void logIn(const TestUser &user = kDemoDriver, const QString &passwordVerifier = QString());
// Stores the logout: nobody logged in, no identity.
void logOut();

// The body every request of the demo driver that names him starts with (user_no, user_type), and `more`.
QVariantMap driverBody(const QVariantMap &more);

} // namespace harness
