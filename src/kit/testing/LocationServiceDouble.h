/*
 * Each start and stop is counted and then runs the base behaviour, so updates flow as with the
 * real service; each fix joins the process-wide list of delivered fixes before it is handed on.
 */
#pragma once
// LocationService for tests: counts starts and stops; the test hands in fixes.
#include "kit/device/LocationService.h"
#include "kit/testing/DeliveredFixes.h"

namespace kit {

class LocationServiceDouble : public LocationService
{
public:
    void startUserLocationService() override
    {
        ++m_starts;
        LocationService::startUserLocationService();
    }
    void stopUserLocationService() override
    {
        ++m_stops;
        LocationService::stopUserLocationService();
    }
    int startCount() const { return m_starts; }
    int stopCount() const { return m_stops; }

    void deliverFix(double latitude, double longitude)
    {
        recordDeliveredFix(latitude, longitude);
        deliverUpdate(latitude, longitude);
    }
    void deliverError(const QString &error) { deliverFailure(error); }

private:
    int m_starts = 0;
    int m_stops = 0;
};

} // namespace kit
