/*
 * Passes a subclass's fixes and failures to the weakly held delegate, only between start and stop;
 * if the delegate is gone, the report is skipped.
 */
#include "kit/device/LocationService.h"

namespace kit {

void LocationService::deliverUpdate(double latitude, double longitude)
{
    if (!m_running)
        return;
    if (const auto delegate = m_delegate.lock())
        delegate->didUpdateUserLocation(*this, latitude, longitude);
}

void LocationService::deliverFailure(const QString &error)
{
    if (!m_running)
        return;
    if (const auto delegate = m_delegate.lock())
        delegate->didFailToLocateUser(*this, error);
}

} // namespace kit
