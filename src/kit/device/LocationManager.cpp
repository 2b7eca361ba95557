/*
 * Base for the platform's location managers. Subclasses report through deliverLocations and
 * deliverError, which pass each report on to the weakly held delegate; starting and stopping only
 * flip the flag that lets fixes through.
 */
#include "kit/device/LocationManager.h"

namespace kit {

LocationManager::~LocationManager() = default;

bool LocationManager::isAuthorized(AuthorizationStatus status)
{
    return status == AuthorizationStatus::AuthorizedAlways || status == AuthorizationStatus::AuthorizedWhenInUse;
}

void LocationManager::startUpdatingLocation() { m_updating = true; }

void LocationManager::stopUpdatingLocation() { m_updating = false; }

void LocationManager::deliverLocations(const QList<Location> &locations)
{
    // Fixes that arrive while stopped, and empty batches, reach no delegate; errors are passed on
    // either way.
    if (!m_updating || locations.isEmpty())
        return;
    const auto delegate = m_delegate.lock();
    if (delegate)
        delegate->locationManagerDidUpdateLocations(*this, locations);
}

void LocationManager::deliverError(const QString &error)
{
    const auto delegate = m_delegate.lock();
    if (delegate)
        delegate->locationManagerDidFailWithError(*this, error);
}

} // namespace kit
