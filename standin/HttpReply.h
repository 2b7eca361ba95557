#pragma once
// An HTTP answer written straight to the connection, so that it can leave later
// (scripted delays) or never, whatever became of the request object.
#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QPair>
#include <QVariant>

class QTcpSocket;

namespace standin {

struct HttpReply
{
    int status = 200;
    QByteArray contentType = "application/json; charset=utf-8";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    static HttpReply json(const QVariant &value, int status = 200);
    static HttpReply bytes(const QByteArray &body, const QByteArray &contentType, int status = 200);
    // A refusal envelope carrying `message`, sent with an HTTP error status.
    static HttpReply error(int status, const QString &message);

    // Writes the status line, headers and body; closes the connection afterwards when
    // `closeAfter` is set (the client asked for it).
    void writeTo(QTcpSocket *socket, bool closeAfter) const;
};

} // namespace standin
