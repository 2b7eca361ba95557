#pragma once
// The push channel at the WebSocket /push: devices register (and keep their id across
// reconnects), bind tags and an alias, and receive notifications and custom messages
// sent to a tag, an alias or a registration id.
#include "standin/HttpReply.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <memory>

class QWebSocket;

namespace standin {

class PushHub : public QObject
{
    Q_OBJECT
public:
    explicit PushHub(QObject *parent = nullptr);
    ~PushHub() override;

    void accept(std::unique_ptr<QWebSocket> socket);
    void closeAll();

    // `target` holds one of alias, tag, registration_id; `push` a "notification"
    // ({alert, badge, extras}) or a "message" ({title, content, extras}).
    // Returns the number of connected devices reached, or -1 when the request is malformed.
    int send(const QVariantMap &target, const QVariantMap &push);
    // POST /push/send.
    HttpReply handleSend(const QByteArray &body);

Q_SIGNALS:
    void deviceRegistered(const QString &registrationId);

private:
    struct Device
    {
        QStringList tags;
        QString alias;
        int badge = 0;
    };

    void handleMessage(QWebSocket *socket, const QString &text);
    void registerDevice(QWebSocket *socket, const QVariantMap &message);
    void bindDevice(QWebSocket *socket, const QVariantMap &message);
    void drop(QWebSocket *socket);
    bool matches(const QString &registrationId, const QVariantMap &target) const;
    static void sendJson(QWebSocket *socket, const QVariantMap &message);

    QHash<QString, Device> m_devices;           // by registration id; outlives connections
    QHash<QWebSocket *, QString> m_connections; // socket -> registration id ("" until registered)
};

} // namespace standin
