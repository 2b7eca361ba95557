/*
 * Runs the push channel over a WebSocket. Setup picks and checks the URL, and the first connection
 * waits for the first frame. Each connect sends a register frame carrying the stored registration
 * id. Incoming JSON frames are dispatched by type, and bind requests are matched to answers by a
 * sequence number. A single-shot timer reconnects with a pause that doubles up to a ceiling and
 * goes back to the first pause after a registration.
 */
#include "kit/device/SystemPushService.h"

#include "kit/core/Log.h"
#include "kit/core/Settings.h"
#include "kit/device/Application.h"
#include "kit/device/Device.h"
#include "kit/device/FirstFrame.h"
#include "kit/views/NotificationBanner.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <utility>

namespace kit {
namespace {

const QString kRegistrationIdKey = QStringLiteral("push/registrationId");

// Turns a Latin-1 literal into the QString used for JSON keys and values.
QString text(const char *latin1) { return QString::fromLatin1(latin1); }

} // namespace

SystemPushService::SystemPushService()
{
    m_reconnectTimer.setSingleShot(true);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &SystemPushService::connectToService);
}

SystemPushService::~SystemPushService()
{
    if (!m_socket)
        return;
    // Disconnect before abort so the abort's `disconnected` signal does not post notifications or
    // schedule a reconnect on a dying service.
    m_socket->disconnect(this);
    m_socket->abort();
}

void SystemPushService::makeSocket()
{
    m_socket = std::make_unique<QWebSocket>();
    QWebSocket *socket = m_socket.get();
    connect(socket, &QWebSocket::connected, this, &SystemPushService::connected);
    connect(socket, &QWebSocket::disconnected, this, &SystemPushService::disconnected);
    // Qt 6.4 names the signal error(); later versions errorOccurred().
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this, socket] {
        qCInfo(lcDevice).noquote() << "push connection:" << socket->errorString();
        scheduleReconnect();
    });
    connect(socket, &QWebSocket::textMessageReceived, this, &SystemPushService::textReceived);
}

QUrl SystemPushService::configuredUrl()
{
    // The setting is used as given. Otherwise an https base with host h and path /v1 becomes wss
    // on host h with path /push and no query; any other scheme gets ws.
    const QString configured = Settings::value("LUMETRA_PUSH_URL");
    if (!configured.isEmpty())
        return QUrl(configured);
    QUrl url = Device::serviceBase();
    if (!url.isValid() || url.host().isEmpty())
        return {};
    url.setScheme(url.scheme() == text("https") ? text("wss") : text("ws"));
    url.setPath(text("/push"));
    url.setQuery(QString());
    return url;
}

void SystemPushService::setReconnectDelays(int firstMs, int longestMs)
{
    // The next delay is reset too, so the new first pause applies at once.
    m_firstReconnectMs = m_nextReconnectMs = firstMs;
    m_longestReconnectMs = longestMs;
}

void SystemPushService::setupWithOption(const QVariantMap &launchOptions, const QString &appKey, const QString &channel,
                                        bool isProduction)
{
    m_appKey = appKey;
    m_channel = channel;
    m_url = configuredUrl();
    // Before this, `scheduleReconnect` does nothing.
    m_setUp = true;
    qCInfo(lcDevice).noquote() << "push set up: channel" << channel << (isProduction ? "production" : "development")
                               << (launchOptions.contains(Application::LaunchRemoteNotificationKey)
                                       ? "launched from a notification"
                                       : "");
    // A disallowed URL ends setup with a service error and no connection attempt.
    if (!Settings::isAllowedServiceUrl(m_url)) {
        qCWarning(lcDevice) << "push needs a wss URL (plain ws only to this machine), not" << m_url.toString();
        postServiceError(-1, QStringLiteral("push URL not allowed: %1").arg(m_url.toString()));
        return;
    }
    FirstFrame::whenShown(this, [this] { connectToService(); });
}

void SystemPushService::connectToService()
{
    if (!m_socket)
        makeSocket();
    // A socket that is connecting, connected or closing is left alone, so the timer and setup
    // never open it twice.
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        return;
    m_socket->open(m_url);
}

void SystemPushService::connected()
{
    // Lets a close notification follow only a real connection, not a failed attempt.
    m_wasConnected = true;
    post(NetworkDidSetupNotification);
    // The stored id is sent so the service can keep the earlier registration; it is empty on a
    // first run.
    send({{text("type"), text("register")},
          {text("app_key"), m_appKey},
          {text("channel"), m_channel},
          {text("registration_id"), Device::storedValue(kRegistrationIdKey).toString()}});
}

void SystemPushService::disconnected()
{
    // Pending binds fail first, since their answers cannot arrive on a dropped connection.
    failPendingBinds(kBindConnectionLost);
    if (m_wasConnected) {
        m_wasConnected = false;
        post(NetworkDidCloseNotification);
    }
    scheduleReconnect();
}

// One pending reconnection at a time; each failed try doubles the pause up to the longest.
void SystemPushService::scheduleReconnect()
{
    if (!m_setUp || m_reconnectTimer.isActive())
        return;
    m_reconnectTimer.start(m_nextReconnectMs);
    // With the defaults the pauses run 500, 1000, 2000, 4000, 8000, 16000, then 30000 (32000
    // capped) from then on.
    m_nextReconnectMs = qMin(m_nextReconnectMs * 2, m_longestReconnectMs);
}

void SystemPushService::textReceived(const QString &frame)
{
    const QJsonDocument document = QJsonDocument::fromJson(frame.toUtf8());
    if (!document.isObject()) {
        qCInfo(lcDevice) << "push: ignoring a frame that is no JSON object";
        return;
    }
    const QVariantMap message = document.object().toVariantMap();
    // A missing or unknown type ends in the log line at the bottom.
    const QString type = message.value(text("type")).toString();
    if (type == text("registered"))
        registered(message);
    else if (type == text("bind_result"))
        bindAnswered(message);
    else if (type == text("notification"))
        deliverRemoteNotification(message.value(text("payload")).toMap());
    else if (type == text("message"))
        deliverCustomMessage(message.value(text("title")).toString(), message.value(text("content")).toString(),
                             message.value(text("extras")).toMap());
    else if (type == text("error"))
        postServiceError(message.value(text("code")).toInt(), message.value(text("message")).toString());
    else
        qCInfo(lcDevice) << "push: ignoring a frame of type" << type;
}

void SystemPushService::registered(const QVariantMap &message)
{
    const QString id = message.value(text("registration_id")).toString();
    // An answer without an id changes no state.
    if (id.isEmpty()) {
        qCInfo(lcDevice) << "push: registration answer without an id";
        return;
    }
    m_registrationId = id;
    // A completed registration resets the backoff, so the next drop reconnects after the first
    // pause again.
    m_nextReconnectMs = m_firstReconnectMs;
    Device::storeValue(kRegistrationIdKey, id);
    // `setBadge` sends only while registered, so the current badge goes out here.
    send({{text("type"), text("badge")}, {text("value"), badge()}});
    post(NetworkDidRegisterNotification, {{text("RegistrationID"), id}});
    post(NetworkDidLoginNotification);
}

void SystemPushService::setTags(const QStringList &tags, const QString &alias, BindCompletion completion)
{
    if (!isConnected() || m_registrationId.isEmpty()) {
        // The completion runs from the event loop, never inside `setTags`, and not at all if the
        // service is destroyed first.
        QTimer::singleShot(0, this, [tags, alias, completion] {
            if (completion)
                completion(kBindNotRegistered, tags, alias);
        });
        return;
    }
    // Sequence numbers start at 1; the answer's seq picks the completion back out.
    const int seq = m_nextSeq++;
    m_pendingBinds.insert(seq, completion);
    send({{text("type"), text("bind")}, {text("seq"), seq}, {text("tags"), tags}, {text("alias"), alias}});
}

void SystemPushService::bindAnswered(const QVariantMap &message)
{
    // `take` removes the entry; an unknown or repeated seq yields an empty completion, which is
    // skipped.
    const BindCompletion completion = m_pendingBinds.take(message.value(text("seq")).toInt());
    if (completion)
        completion(message.value(text("code")).toInt(), message.value(text("tags")).toStringList(),
                   message.value(text("alias")).toString());
}

void SystemPushService::failPendingBinds(int code)
{
    // The table is emptied before any callback runs, so a completion that calls `setTags` again is
    // not failed a second time.
    const QHash<int, BindCompletion> pending = std::exchange(m_pendingBinds, {});
    for (const BindCompletion &completion : pending) {
        if (completion)
            completion(code, {}, {});
    }
}

void SystemPushService::setBadge(int value)
{
    // The base keeps the value even while offline; `registered` sends it after the next
    // registration.
    PushService::setBadge(value);
    if (isConnected() && !m_registrationId.isEmpty())
        send({{text("type"), text("badge")}, {text("value"), value}});
}

void SystemPushService::presentBanner(const QVariantMap &payload)
{
    // Without a main window the notification is only logged.
    QWidget *window = Device::application()->mainWindow();
    if (!window) {
        qCInfo(lcDevice) << "push: no window to show the notification on";
        return;
    }
    // A tap after the service is gone is dropped by the guarded pointer.
    const QPointer<SystemPushService> self(this);
    new NotificationBanner(NotificationBanner::alertText(payload), window, [self, payload] {
        if (self)
            self->deliverTap(payload);
    });
}

void SystemPushService::send(const QVariantMap &message)
{
    // Each message goes out as compact JSON in one text frame.
    m_socket->sendTextMessage(
        QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(message)).toJson(QJsonDocument::Compact)));
}

} // namespace kit
