#pragma once
// The position from, in this order: a fixed position (LUMETRA_POSITION=lat,lon), an NMEA log
// replayed through Qt Positioning's nmea plugin (LUMETRA_NMEA=/abs/file.nmea), the system's default
// position source. With none of them, or none answering, the delegate hears an error.
#include "kit/device/LocationManager.h"

#include <QObject>
#include <QTimer>

#include <optional>

class QGeoPositionInfo;
class QGeoPositionInfoSource;

namespace kit {

class SystemLocationManager : public QObject, public LocationManager
{
    Q_OBJECT
public:
    SystemLocationManager();
    ~SystemLocationManager() override;

    bool locationServicesEnabled() const override;
    // Desktops ask no permission for the position: the first request grants use while in use,
    // and the decision is kept for the installation.
    AuthorizationStatus authorizationStatus() const override;
    void requestWhenInUseAuthorization() override;

    void startUpdatingLocation() override;
    void stopUpdatingLocation() override;

    // "lat,lon" in degrees, both in range; nothing otherwise.
    static std::optional<Location> parseFixedPosition(const QString &text);
    // How long the system's source may stay silent before the delegate hears of it (updates go on).
    void setSilenceTimeout(int ms) { m_silenceTimer.setInterval(ms); }

private:
    void startFixedPosition(const QString &text);
    void startPositionSource();
    void openPositionSource();
    void positionUpdated(const QGeoPositionInfo &info);

    QGeoPositionInfoSource *m_source = nullptr;
    QString m_sourceProblem;
    QTimer m_silenceTimer;
};

} // namespace kit
