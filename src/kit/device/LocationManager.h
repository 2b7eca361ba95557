#pragma once
// The device's position: whether location services are on, the app's authorisation, and
// updates to a delegate on the main thread until stopped.
#include "kit/core/WeakDelegate.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace kit {

struct Location
{
    double latitude = 0;
    double longitude = 0;
    double horizontalAccuracy = -1; // metres; negative when unknown
    QDateTime timestamp;
};

// The platform's numbering: 3 and 4 are the two granted states.
enum class AuthorizationStatus {
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    AuthorizedAlways = 3,
    AuthorizedWhenInUse = 4
};

class LocationManager;

class LocationManagerDelegate
{
public:
    virtual ~LocationManagerDelegate() = default;
    virtual void locationManagerDidUpdateLocations(LocationManager &manager, const QList<Location> &locations) = 0;
    virtual void locationManagerDidFailWithError(LocationManager &manager, const QString &error)
    {
        Q_UNUSED(manager)
        Q_UNUSED(error)
    }
};

class LocationManager
{
public:
    static constexpr double kAccuracyBest = -1;

    virtual ~LocationManager();

    void setDelegate(std::weak_ptr<LocationManagerDelegate> delegate) { m_delegate.set(std::move(delegate)); }

    virtual bool locationServicesEnabled() const = 0;
    virtual AuthorizationStatus authorizationStatus() const = 0;
    virtual void requestWhenInUseAuthorization() = 0;
    static bool isAuthorized(AuthorizationStatus status);

    void setDesiredAccuracy(double metres) { m_desiredAccuracy = metres; }
    double desiredAccuracy() const { return m_desiredAccuracy; }
    void setPausesLocationUpdatesAutomatically(bool pauses) { m_pausesAutomatically = pauses; }
    bool pausesLocationUpdatesAutomatically() const { return m_pausesAutomatically; }

    // Starting again while running is allowed; updates go on until stopped.
    virtual void startUpdatingLocation();
    virtual void stopUpdatingLocation();
    bool isUpdating() const { return m_updating; }

protected:
    // Both touch nothing of this object after the delegate's call, which may drop the manager.
    void deliverLocations(const QList<Location> &locations);
    void deliverError(const QString &error);

private:
    WeakDelegate<LocationManagerDelegate> m_delegate;
    double m_desiredAccuracy = kAccuracyBest;
    bool m_pausesAutomatically = true;
    bool m_updating = false;
};

} // namespace kit
