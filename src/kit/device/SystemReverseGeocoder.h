#pragma once
// Reverse geocoding by the service's GET /geocode/reverse?lat=…&lng=… at LUMETRA_MAP_BASE
// (default: the service base). Plain http only towards this machine; 10 s without progress fails.
#include "kit/device/ReverseGeocoder.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

class QNetworkReply;

namespace kit {

class SystemReverseGeocoder : public QObject, public ReverseGeocoder
{
    Q_OBJECT
public:
    SystemReverseGeocoder();
    ~SystemReverseGeocoder() override;

    bool reverseGeoCode(const ReverseGeocodeOption &option) override;

    static QUrl configuredBase();
    static QUrl requestUrl(const QUrl &base, const ReverseGeocodeOption &option);
    // Reads the service's answer; `error` tells what was wrong with it, if anything.
    static ReverseGeocodeResult parseReply(const QByteArray &body, GeocodeError *error);

private:
    void replyFinished(QNetworkReply *reply, const ReverseGeocodeOption &option);

    QNetworkAccessManager m_network;
};

} // namespace kit
