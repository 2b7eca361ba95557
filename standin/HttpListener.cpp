#include "standin/HttpListener.h"

#include "standin/HttpReply.h"

#include <QHttpServerRequest>
#include <QTcpSocket>

namespace standin {

HttpListener::HttpListener(Handler handler, QObject *parent)
    : QAbstractHttpServer(parent),
      m_handler(std::move(handler))
{}

bool HttpListener::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // A WebSocket upgrade accepted here, with nothing written, goes on to the WebSocket
    // side (newWebSocketConnection); the push hub then checks its path.
    if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0)
        return true;
    m_handler(request, socket);
    return true;
}

void HttpListener::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    HttpReply::error(404, QStringLiteral("not found")).writeTo(socket, false);
}

} // namespace standin
