/*
 * Counts authorization requests and starts, and records each fix in the process-wide list before
 * handing it to the base class.
 */
#include "kit/testing/LocationManagerDouble.h"

#include "kit/testing/DeliveredFixes.h"

namespace kit {

void LocationManagerDouble::requestWhenInUseAuthorization()
{
    ++m_requests;
    if (m_status == AuthorizationStatus::NotDetermined)
        m_status = m_answer;
}

void LocationManagerDouble::startUpdatingLocation()
{
    ++m_starts;
    LocationManager::startUpdatingLocation();
}

void LocationManagerDouble::deliverFix(double latitude, double longitude)
{
    recordDeliveredFix(latitude, longitude);
    // Each fix gets an accuracy of 5 and the current UTC time.
    deliverLocations({Location{latitude, longitude, 5, QDateTime::currentDateTimeUtc()}});
}

} // namespace kit
