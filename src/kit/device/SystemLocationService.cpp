/*
 * Adapts a LocationManager from Device to the LocationService. The constructor asks for best
 * accuracy and no automatic pausing. Start and stop pass through after the base calls. The
 * Forwarder delegate turns manager callbacks into service updates and failures.
 */
#include "kit/device/SystemLocationService.h"

#include "kit/device/Device.h"
#include "kit/device/LocationManager.h"

namespace kit {

// The manager's delegate; it dies with the service, so the manager's weak reference then lapses.
class SystemLocationService::Forwarder : public LocationManagerDelegate
{
public:
    explicit Forwarder(SystemLocationService &service) : m_service(service) {}
    void locationManagerDidUpdateLocations(LocationManager &, const QList<Location> &locations) override
    {
        // Of a batch, only the last location reaches the service, as latitude and longitude.
        m_service.deliverUpdate(locations.last().latitude, locations.last().longitude);
    }
    void locationManagerDidFailWithError(LocationManager &, const QString &error) override
    {
        m_service.deliverFailure(error);
    }

private:
    SystemLocationService &m_service;
};

// `m_forwarder` is declared first, so it exists before the manager is made and handed to it.
SystemLocationService::SystemLocationService()
    : m_forwarder(std::make_shared<Forwarder>(*this)),
      m_manager(Device::makeLocationManager())
{
    m_manager->setDelegate(m_forwarder);
    m_manager->setDesiredAccuracy(LocationManager::kAccuracyBest);
    m_manager->setPausesLocationUpdatesAutomatically(false);
}

SystemLocationService::~SystemLocationService() = default;

void SystemLocationService::startUserLocationService()
{
    LocationService::startUserLocationService();
    m_manager->startUpdatingLocation();
}

void SystemLocationService::stopUserLocationService()
{
    LocationService::stopUserLocationService();
    m_manager->stopUpdatingLocation();
}

} // namespace kit
