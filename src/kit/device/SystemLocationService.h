#pragma once
// The location service over the device's LocationManager (whatever Device hands out).
#include "kit/device/LocationService.h"

#include <memory>

namespace kit {

class LocationManager;

class SystemLocationService : public LocationService
{
public:
    SystemLocationService();
    ~SystemLocationService() override;

    void startUserLocationService() override;
    void stopUserLocationService() override;

private:
    class Forwarder;
    std::shared_ptr<Forwarder> m_forwarder;
    std::shared_ptr<LocationManager> m_manager;
};

} // namespace kit
