#pragma once
// The map kit's location service: started by a screen that needs the position now, it passes
// each fix (latitude and longitude) to its delegate until the screen stops it.
#include "kit/core/WeakDelegate.h"

#include <QString>

namespace kit {

class LocationService;

class LocationServiceDelegate
{
public:
    virtual ~LocationServiceDelegate() = default;
    virtual void didUpdateUserLocation(LocationService &service, double latitude, double longitude) = 0;
    virtual void didFailToLocateUser(LocationService &service, const QString &error)
    {
        Q_UNUSED(service)
        Q_UNUSED(error)
    }
};

class LocationService
{
public:
    virtual ~LocationService() = default;
    void setDelegate(std::weak_ptr<LocationServiceDelegate> delegate) { m_delegate.set(std::move(delegate)); }

    virtual void startUserLocationService() { m_running = true; }
    virtual void stopUserLocationService() { m_running = false; }
    bool isRunning() const { return m_running; }

protected:
    // Only while running; nothing of this object is touched after the delegate's call.
    void deliverUpdate(double latitude, double longitude);
    void deliverFailure(const QString &error);

private:
    WeakDelegate<LocationServiceDelegate> m_delegate;
    bool m_running = false;
};

} // namespace kit
