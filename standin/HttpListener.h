#pragma once
// The listening side: hands every parsed HTTP request to one function, which answers
// through the socket whenever it likes (see HttpReply).
#include <QAbstractHttpServer>

#include <functional>

namespace standin {

class HttpListener : public QAbstractHttpServer
{
    Q_OBJECT
public:
    using Handler = std::function<void(const QHttpServerRequest &, QTcpSocket *)>;

    explicit HttpListener(Handler handler, QObject *parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    Handler m_handler;
};

} // namespace standin
