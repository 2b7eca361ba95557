#pragma once
// A request body that the network layer can read through once. It may be rewound only when
// `rewindAllowed` says so (the service answered with a redirect and wants the body again): a
// request whose connection closes before any answer then fails instead of going out a second time.
#include <QByteArray>
#include <QIODevice>

#include <functional>

class SendOnceBody : public QIODevice
{
    Q_OBJECT
public:
    explicit SendOnceBody(const QByteArray &data);
    void setRewindAllowed(std::function<bool()> rewindAllowed) { m_rewindAllowed = std::move(rewindAllowed); }

    qint64 size() const override { return m_data.size(); }
    bool reset() override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    QByteArray m_data;
    std::function<bool()> m_rewindAllowed;
};
