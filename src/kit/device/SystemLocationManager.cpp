/*
 * Supplies positions from a fixed setting, an NMEA log file or the system's default source, and
 * picks one after the window's first frame. A single-shot silence timer is restarted on each valid
 * fix. When the source stays quiet past the interval, the timer reports an error and rearms itself
 * while updates go on. Fixes and source errors reach the delegate through queued calls or
 * zero-delay timers, never inside a source signal. Authorization is a stored value that the first
 * request turns into when-in-use.
 */
#include "kit/device/SystemLocationManager.h"

#include "kit/core/Log.h"
#include "kit/core/Settings.h"
#include "kit/device/Device.h"
#include "kit/device/FirstFrame.h"

#include <QFileInfo>
#include <QGeoPositionInfoSource>

namespace kit {
namespace {

const QString kAuthorizationKey = QStringLiteral("location/authorization");
constexpr int kDefaultSilenceMs = 30000;

QString describe(QGeoPositionInfoSource::Error error)
{
    // NoError and UnknownSourceError fall through to the generic message.
    switch (error) {
    case QGeoPositionInfoSource::AccessError:
        return QStringLiteral("the position source refused access");
    case QGeoPositionInfoSource::ClosedError:
        return QStringLiteral("the position source closed");
    case QGeoPositionInfoSource::UpdateTimeoutError:
        return QStringLiteral("no position fix in time");
    case QGeoPositionInfoSource::NoError:
    case QGeoPositionInfoSource::UnknownSourceError:
        break;
    }
    return QStringLiteral("the position source failed");
}

} // namespace

SystemLocationManager::SystemLocationManager()
{
    // 30 s unless `setSilenceTimeout` changes it.
    m_silenceTimer.setInterval(kDefaultSilenceMs);
    m_silenceTimer.setSingleShot(true);
    connect(&m_silenceTimer, &QTimer::timeout, this, [this] {
        // Rearms before delivering, so silence keeps being reported once per interval for as long
        // as updates stay on.
        if (isUpdating())
            m_silenceTimer.start();
        // Last: the delegate may let go of this manager when it hears of the silence.
        deliverError(QStringLiteral("no position source answered"));
    });
}

SystemLocationManager::~SystemLocationManager()
{
    // The source may be in the middle of a signal when the last owner lets go of this manager.
    if (m_source) {
        // Disconnect first so no pending signal reaches this dying manager. Unparenting keeps the
        // QObject destructor from deleting the source at once; `deleteLater` frees it from the
        // event loop instead.
        m_source->disconnect(this);
        m_source->stopUpdates();
        m_source->setParent(nullptr);
        m_source->deleteLater();
    }
}

bool SystemLocationManager::locationServicesEnabled() const
{
    // Either setting counts as enabled even when the system lists no position sources; their
    // contents are not checked here.
    if (!Settings::value("LUMETRA_POSITION").isEmpty() || !Settings::value("LUMETRA_NMEA").isEmpty())
        return true;
    return !QGeoPositionInfoSource::availableSources().isEmpty();
}

AuthorizationStatus SystemLocationManager::authorizationStatus() const
{
    const int stored = Device::storedValue(kAuthorizationKey).toInt();
    // A stored number outside the enum's range reads as NotDetermined rather than becoming a
    // status.
    if (stored < int(AuthorizationStatus::NotDetermined) || stored > int(AuthorizationStatus::AuthorizedWhenInUse))
        return AuthorizationStatus::NotDetermined;
    return AuthorizationStatus(stored);
}

void SystemLocationManager::requestWhenInUseAuthorization()
{
    // Only the first request stores a grant; a status already decided is left as it is.
    if (authorizationStatus() == AuthorizationStatus::NotDetermined)
        Device::storeValue(kAuthorizationKey, int(AuthorizationStatus::AuthorizedWhenInUse));
}

// The source starts after the window's first frame, in turn with the other start-up work.
void SystemLocationManager::startUpdatingLocation()
{
    LocationManager::startUpdatingLocation();
    FirstFrame::whenShown(this, [this] {
        // `stopUpdatingLocation` may run before the first frame is shown; the stop then wins and
        // no source starts.
        if (!isUpdating())
            return;
        // LUMETRA_POSITION wins over LUMETRA_NMEA and the default source.
        const QString fixed = Settings::value("LUMETRA_POSITION");
        if (!fixed.isEmpty())
            startFixedPosition(fixed);
        else
            startPositionSource();
    });
}

void SystemLocationManager::stopUpdatingLocation()
{
    LocationManager::stopUpdatingLocation();
    // The source is kept, not deleted, so the next start reuses it; stopping the timer means no
    // silence error after a stop.
    m_silenceTimer.stop();
    if (m_source)
        m_source->stopUpdates();
}

std::optional<Location> SystemLocationManager::parseFixedPosition(const QString &text)
{
    // Example: "52.5, 13.4" splits into two parts, trims to 52.5 and 13.4, both in range, giving
    // accuracy 0 and the current UTC time. "91,0" and "1,2,3" give nullopt.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    bool latitudeOk = false;
    bool longitudeOk = false;
    const double latitude = parts.at(0).trimmed().toDouble(&latitudeOk);
    const double longitude = parts.at(1).trimmed().toDouble(&longitudeOk);
    if (!latitudeOk || !longitudeOk || qAbs(latitude) > 90 || qAbs(longitude) > 180)
        return std::nullopt;
    return Location{latitude, longitude, 0, QDateTime::currentDateTimeUtc()};
}

// Each start gives one fix, later on the main thread, as a real receiver would.
void SystemLocationManager::startFixedPosition(const QString &text)
{
    // The text is parsed when the timer fires, so each start yields exactly one fix or one error,
    // skipped if updates stopped in between.
    QTimer::singleShot(0, this, [this, text] {
        if (!isUpdating())
            return;
        const std::optional<Location> location = parseFixedPosition(text);
        if (location)
            deliverLocations({*location});
        else
            deliverError(QStringLiteral("LUMETRA_POSITION is not \"latitude,longitude\": %1").arg(text));
    });
}

void SystemLocationManager::startPositionSource()
{
    // A source that failed to open stays null, so opening is retried on every start.
    if (!m_source)
        openPositionSource();
    if (!m_source) {
        // The problem text is copied now and reported from the event loop, only if still updating.
        QTimer::singleShot(0, this, [this, problem = m_sourceProblem] {
            if (isUpdating())
                deliverError(problem);
        });
        return;
    }
    m_source->startUpdates();
    // Starting the silence timer with the source means a source that never answers is reported
    // after one interval.
    m_silenceTimer.start();
}

void SystemLocationManager::openPositionSource()
{
    const QString nmeaLog = Settings::value("LUMETRA_NMEA");
    if (!nmeaLog.isEmpty()) {
        // Only an absolute file path: the plugin would read "socket://" or "serial:" as devices.
        if (!QFileInfo(nmeaLog).isAbsolute() || !QFileInfo(nmeaLog).isFile()) {
            m_sourceProblem = QStringLiteral("LUMETRA_NMEA names no readable absolute file: %1").arg(nmeaLog);
            return;
        }
        // The source is parented to this manager, which the destructor undoes before deferring its
        // deletion.
        m_source = QGeoPositionInfoSource::createSource(QStringLiteral("nmea"),
                                                        {{QStringLiteral("nmea.source"), nmeaLog}}, this);
        // Set even when creation succeeds; it is read only while `m_source` is null.
        m_sourceProblem = QStringLiteral("the nmea position plugin is not available");
    } else {
        m_source = QGeoPositionInfoSource::createDefaultSource(this);
        m_sourceProblem = QStringLiteral("no position source on this system");
    }
    if (!m_source)
        return;
    // Queued: the delegate may let go of this manager, which must not happen inside the source's signal.
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, &SystemLocationManager::positionUpdated,
            Qt::QueuedConnection);
    connect(
        m_source, &QGeoPositionInfoSource::errorOccurred, this,
        [this](QGeoPositionInfoSource::Error error) { deliverError(describe(error)); }, Qt::QueuedConnection);
}

void SystemLocationManager::positionUpdated(const QGeoPositionInfo &info)
{
    // Invalid fixes do not restart the silence timer, so a source sending only invalid fixes still
    // counts as silent.
    if (!info.isValid() || !isUpdating())
        return;
    m_silenceTimer.start();
    // -1 marks an unknown accuracy, replaced when the source provides one.
    Location location{info.coordinate().latitude(), info.coordinate().longitude(), -1, info.timestamp()};
    if (info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy))
        location.horizontalAccuracy = info.attribute(QGeoPositionInfo::HorizontalAccuracy);
    deliverLocations({location});
}

} // namespace kit
