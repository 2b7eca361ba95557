#pragma once
// What the account screens' tests share: the stand-in on a loopback port as the service, and short
// ways to type, tap and read the requests and alerts.
#include "account/LoginStoryboard.h"
#include "common/LoginState.h"
#include "harness/Harness.h"
#include "kit/controllers/AlertController.h"
#include "kit/core/UserDefaults.h"
#include "net/QPMReuqestClient.h"
#include "standin/Server.h"

#include <QLineEdit>
#include <QLoggingCategory>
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

inline bool noRequestPending() { return QPMReuqestClient::sharedClient()->pendingRequestCount() == 0; }

inline bool waitForRequests(const standin::Server &server, const QString &action, int count)
{
    return harness::waitFor([&] { return requestsOf(server, action).size() >= count; });
}

// Types into the field and ends its editing.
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

// Collects the app's log lines (install it in initTestCase, after the test runner's handler) (the stand-in's own log left out) to check that no secret is in them.
class LogCapture
{
public:
    // The passwords and codes the tests type.
    static QStringList defaultSecrets()
    {
        return {QStringLiteral("731946"), QStringLiteral("never-sent-pw"), QStringLiteral("pa55word"),
                QStringLiteral("old-pass"), QStringLiteral("new-pass")};
    }

    explicit LogCapture(QStringList secrets = defaultSecrets())
        : m_secrets(std::move(secrets))
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    void addSecret(const QString &secret) { m_secrets << secret; }
    bool contains(const QString &text) const
    {
        return std::any_of(m_lines.cbegin(), m_lines.cend(), [&](const QString &line) { return line.contains(text); });
    }
    QStringList secretsSeen() const
    {
        QStringList seen;
        for (const QString &line : m_lines)
            for (const QString &secret : m_secrets)
                if (line.contains(secret))
                    seen << line;
        return seen;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (s_current && !QByteArray(context.category).startsWith("lumetra.standin"))
            s_current->m_lines << message;
        if (s_current && s_current->m_previous)
            s_current->m_previous(type, context, message);
    }

    static inline LogCapture *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_secrets;
    QStringList m_lines;
};

inline void clearLoginState()
{
    kit::UserDefaults &defaults = kit::UserDefaults::standard();
    for (const QLatin1String key : {LoginState::kLogined, LoginState::kCarrierAccount, LoginState::kPassword,
                                    LoginState::kUserName, LoginState::kUserNo, LoginState::kUserType})
        defaults.removeObjectForKey(key);
}

// What every account screen test sets up once and checks after each test: the service, a log
// capture, one window for the whole run and the screen at its root.
class ScreenFixture
{
public:
    standin::Server server;

    // Call from initTestCase.
    void start(const QStringList &secrets = LogCapture::defaultSecrets())
    {
        startService(server);
        m_log = std::make_unique<LogCapture>(secrets);
        m_window = std::make_unique<harness::TestWindow>();
    }
    void setRoot(const std::shared_ptr<kit::ViewController> &root)
    {
        m_root = root;
        m_window->setRoot(root);
    }
    LogCapture &log() { return *m_log; }

    // Call from cleanup: no reply of this test reaches the next one's screens, even after a failure.
    // Returns the log lines that gave a secret away.
    QStringList finishTest()
    {
        harness::waitFor(noRequestPending);
        closeAlert();
        if (m_root && m_root->presentedViewController())
            m_root->dismissViewControllerAnimated(false);
        return m_log->secretsSeen();
    }
    // Call from cleanupTestCase.
    void stop()
    {
        m_root.reset();
        m_window.reset();
        settleScreens();
        m_log.reset();
    }

private:
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<harness::TestWindow> m_window;
    std::shared_ptr<kit::ViewController> m_root;
};

#define ACCOUNT_VERIFY_NO_SECRETS(seen) QVERIFY2((seen).isEmpty(), qPrintable((seen).join(u'\n')))

} // namespace accounttest
