#include "kit/device/SystemReverseGeocoder.h"

#include "kit/core/Log.h"
#include "kit/core/Settings.h"
#include "kit/device/Device.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>

namespace kit {
namespace {

constexpr int kTransferTimeoutMs = 10000;

QString coordinateText(double degrees) { return QString::number(degrees, 'f', 6); }

} // namespace

SystemReverseGeocoder::SystemReverseGeocoder() { m_network.setTransferTimeout(kTransferTimeoutMs); }

SystemReverseGeocoder::~SystemReverseGeocoder()
{
    // Replies still running die with the network manager; their finished signal must not come back here.
    const QList<QNetworkReply *> running = m_network.findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : running)
        reply->disconnect(this);
}

QUrl SystemReverseGeocoder::configuredBase()
{
    const QString base = Settings::value("LUMETRA_MAP_BASE");
    return base.isEmpty() ? Device::serviceBase() : QUrl(base);
}

QUrl SystemReverseGeocoder::requestUrl(const QUrl &base, const ReverseGeocodeOption &option)
{
    QUrl url = base;
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/geocode/reverse"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("lat"), coordinateText(option.latitude));
    query.addQueryItem(QStringLiteral("lng"), coordinateText(option.longitude));
    url.setQuery(query);
    return url;
}

bool SystemReverseGeocoder::reverseGeoCode(const ReverseGeocodeOption &option)
{
    const QUrl base = configuredBase();
    if (!Settings::isAllowedServiceUrl(base)) {
        qCWarning(lcDevice) << "reverse geocoding needs an https base URL (plain http only to this machine), not"
                            << base.toString();
        QTimer::singleShot(0, this, [this, option] {
            deliverResult({{}, {}, option.latitude, option.longitude}, GeocodeError::NotConfigured);
        });
        return false;
    }
    QNetworkRequest request(requestUrl(base, option));
    QNetworkReply *reply = m_network.get(request);
    // Queued: the delegate may let go of this geocoder, and with it the reply, which must not happen
    // inside the reply's own signal.
    connect(
        reply, &QNetworkReply::finished, this, [this, reply, option] { replyFinished(reply, option); },
        Qt::QueuedConnection);
    return true;
}

void SystemReverseGeocoder::replyFinished(QNetworkReply *reply, const ReverseGeocodeOption &option)
{
    reply->deleteLater();
    const QByteArray body = reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    GeocodeError error = GeocodeError::NoError;
    ReverseGeocodeResult result = parseReply(body, &error);
    // A 400 with the service's {"status":1} is a refusal; any other failure without such a body is the network's.
    if (reply->error() != QNetworkReply::NoError && !(status == 400 && error == GeocodeError::Refused)) {
        // Not errorString(): it holds the request's URL, and with it the position.
        qCInfo(lcDevice) << "reverse geocoding failed:" << reply->error() << "HTTP status" << status;
        error = GeocodeError::NetworkError;
    }
    result.latitude = option.latitude;
    result.longitude = option.longitude;
    deliverResult(result, error);
}

ReverseGeocodeResult SystemReverseGeocoder::parseReply(const QByteArray &body, GeocodeError *error)
{
    ReverseGeocodeResult result;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonObject reply = document.object();
    const QJsonValue status = reply.value(QLatin1String("status"));
    if (!document.isObject() || !status.isDouble()) {
        *error = GeocodeError::BadReply;
        return result;
    }
    if (status.toInt() != 0) {
        *error = GeocodeError::Refused;
        return result;
    }
    const QJsonValue answer = reply.value(QLatin1String("result"));
    if (!answer.isObject()) {
        *error = GeocodeError::BadReply;
        return result;
    }
    // A part that is missing or not a text reads as absent.
    const QJsonObject address = answer.toObject();
    result.addressDetail.province = address.value(QLatin1String("province")).toString();
    result.addressDetail.city = address.value(QLatin1String("city")).toString();
    result.addressDetail.district = address.value(QLatin1String("district")).toString();
    result.address = address.value(QLatin1String("formatted_address")).toString();
    *error = GeocodeError::NoError;
    return result;
}

} // namespace kit
