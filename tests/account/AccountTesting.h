#pragma once
// What the account screens' tests share: the stand-in on a loopback port as the service, and short
// ways to type, tap and read the requests and alerts.
#include "account/LoginStoryboard.h"
#include "harness/Harness.h"
#include "kit/AlertController.h"
#include "kit/UserDefaults.h"
#include "standin/Server.h"

#include <QTest>

namespace accounttest {

// Starts the stand-in and points the app's service base URL at it.
inline void startService(standin::Server &server)
{
    QVERIFY(server.start());
    qputenv("LUMETRA_API_BASE", server.baseUrl().toString().toUtf8());
    registerLoginStoryboard();
}

// Requests of `action` received so far.
inline QList<standin::JournalEntry> requestsOf(const standin::Server &server, const QString &action)
{
    QList<standin::JournalEntry> found;
    for (const standin::JournalEntry &entry : server.journal())
        if (entry.action == action)
            found << entry;
    return found;
}

inline bool waitForRequests(const standin::Server &server, const QString &action, int count)
{
    return harness::waitFor([&] { return requestsOf(server, action).size() >= count; });
}

inline bool typeInto(const char *fieldName, const QString &text)
{
    return harness::typeInto(harness::findByName(QLatin1String(fieldName)), text);
}

inline bool tap(const char *objectName) { return harness::tapName(QString::fromUtf8(objectName)); }

// The message of the alert on screen, after waiting for one; a null text when none came.
inline QString waitForAlertMessage()
{
    if (!harness::waitFor([] { return harness::visibleAlert() != nullptr; }))
        return QString();
    const QString message = harness::visibleAlert()->message();
    return message.isNull() ? QStringLiteral("") : message;
}

// Closes the alert on screen with its "确定" button.
inline void closeAlert()
{
    if (kit::AlertController *alert = harness::visibleAlert())
        alert->tapActionWithTitle(QStringLiteral("确定"));
    harness::waitFor([] { return harness::visibleAlert() == nullptr; });
}

// Lets screens released by the test go while the application is still there to take their views.
inline void settleScreens()
{
    QTest::qWait(20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void clearLoginState()
{
    kit::UserDefaults &defaults = kit::UserDefaults::standard();
    for (const char *key : {"Logined", "carrier_account", "password", "user_name", "user_no", "user_type"})
        defaults.removeObjectForKey(QLatin1String(key));
}

} // namespace accounttest
