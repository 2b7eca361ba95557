/*
 * Builds HTTP replies as plain values and writes them by hand to a QTcpSocket. json, bytes and
 * error fill in status, content type and body, and writeTo turns them into a status line, headers
 * and body sent in one write. Nothing is kept after the write, so a reply can be built and written
 * at any later moment while the socket is still open.
 */
#include "standin/HttpReply.h"

#include <QHash>
#include <QTcpSocket>

namespace standin {
namespace {

QByteArray reasonPhrase(int status)
{
    // Only the codes listed here get their standard reason phrase; any other code, e.g. 429, goes
    // out as "HTTP/1.1 429 Status".
    static const QHash<int, QByteArray> phrases = {{200, "OK"},
                                                   {400, "Bad Request"},
                                                   {403, "Forbidden"},
                                                   {404, "Not Found"},
                                                   {405, "Method Not Allowed"},
                                                   {413, "Payload Too Large"},
                                                   {415, "Unsupported Media Type"},
                                                   {500, "Internal Server Error"},
                                                   {502, "Bad Gateway"},
                                                   {503, "Service Unavailable"},
                                                   {504, "Gateway Timeout"}};
    return phrases.value(status, "Status");
}

} // namespace

HttpReply HttpReply::json(const QVariant &value, int status)
{
    HttpReply reply;
    reply.status = status;
    reply.body = QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact);
    return reply;
}

HttpReply HttpReply::bytes(const QByteArray &body, const QByteArray &contentType, int status)
{
    HttpReply reply;
    reply.status = status;
    reply.contentType = contentType;
    reply.body = body;
    return reply;
}

HttpReply HttpReply::error(int status, const QString &message)
{
    // The body is {"code":0,"result":message}, JSON-typed like every json reply.
    return json(QVariantMap{{QStringLiteral("code"), 0}, {QStringLiteral("result"), message}}, status);
}

void HttpReply::writeTo(QTcpSocket *socket, bool closeAfter) const
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    if (!contentType.isEmpty())
        head += "Content-Type: " + contentType + "\r\n";
    // Content-Length is the body's byte size, 0 when it is empty, so a kept-alive client knows
    // where this reply ends.
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    for (const auto &header : headers)
        head += header.first + ": " + header.second + "\r\n";
    if (closeAfter)
        head += "Connection: close\r\n";
    head += "\r\n";
    socket->write(head + body);
    // disconnectFromHost first writes any bytes still pending, so closing here does not cut the
    // reply short.
    if (closeAfter)
        socket->disconnectFromHost();
}

} // namespace standin
