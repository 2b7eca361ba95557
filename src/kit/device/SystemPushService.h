#pragma once
// The push kit over the service's WebSocket channel (LUMETRA_PUSH_URL, default the service base's
// host at /push): registers once connected, keeps the registration id for the installation, binds
// tags and alias, forwards the badge, and reconnects with a growing pause when the connection drops.
// The socket is made when the channel first connects, after the window's first frame: making one
// loads the TLS back-end, even for a plain ws:// URL.
#include "kit/device/PushService.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <memory>

namespace kit {

class SystemPushService : public QObject, public PushService
{
    Q_OBJECT
public:
    static constexpr int kFirstReconnectMs = 500;
    static constexpr int kLongestReconnectMs = 30000;

    SystemPushService();
    ~SystemPushService() override;

    void setupWithOption(const QVariantMap &launchOptions, const QString &appKey, const QString &channel,
                         bool isProduction) override;
    QString registrationID() const override { return m_registrationId; }
    void setTags(const QStringList &tags, const QString &alias, BindCompletion completion) override;
    void setBadge(int value) override;

    static QUrl configuredUrl();
    // The pause before the first reconnection and the longest one (tests shorten them).
    void setReconnectDelays(int firstMs, int longestMs);
    bool isConnected() const { return m_socket && m_socket->state() == QAbstractSocket::ConnectedState; }

protected:
    void presentBanner(const QVariantMap &payload) override;

private:
    void connectToService();
    void makeSocket();
    void connected();
    void disconnected();
    void scheduleReconnect();
    void textReceived(const QString &text);
    void registered(const QVariantMap &message);
    void bindAnswered(const QVariantMap &message);
    void failPendingBinds(int code);
    void send(const QVariantMap &message);

    std::unique_ptr<QWebSocket> m_socket;
    QUrl m_url;
    QString m_appKey;
    QString m_channel;
    QString m_registrationId;
    bool m_setUp = false;
    bool m_wasConnected = false;
    QTimer m_reconnectTimer;
    int m_firstReconnectMs = kFirstReconnectMs;
    int m_longestReconnectMs = kLongestReconnectMs;
    int m_nextReconnectMs = kFirstReconnectMs;
    int m_nextSeq = 1;
    QHash<int, BindCompletion> m_pendingBinds;
};

} // namespace kit
