#pragma once
// A tiny HTTP server on loopback for image tests: "/red.png" and "/blue.png" are images, "/text"
// is a page that is no image, anything else is 404. Counts the requests it answered.
#include <QTcpServer>
#include <QUrl>

namespace harness {

class LocalImageServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit LocalImageServer(QObject *parent = nullptr);

    QUrl url(const QString &path) const;
    int hits() const { return m_hits; }
    static QByteArray png(const QColor &color);

private:
    void answer(QTcpSocket *socket);

    int m_hits = 0;
};

} // namespace harness
