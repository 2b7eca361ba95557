#pragma once
// LocationManager for tests: the test sets the permission state and hands in fixes and errors.
#include "kit/device/LocationManager.h"

namespace kit {

class LocationManagerDouble : public LocationManager
{
public:
    bool locationServicesEnabled() const override { return m_servicesEnabled; }
    AuthorizationStatus authorizationStatus() const override { return m_status; }
    void requestWhenInUseAuthorization() override;

    void setServicesEnabled(bool enabled) { m_servicesEnabled = enabled; }
    void setAuthorizationStatus(AuthorizationStatus status) { m_status = status; }
    // What a request turns a not-determined status into (the user's answer).
    void setAnswerToRequest(AuthorizationStatus answer) { m_answer = answer; }
    int authorizationRequests() const { return m_requests; }

    void startUpdatingLocation() override;
    int startCount() const { return m_starts; }

    // Reaches the delegate only while updating, as real fixes do.
    void deliverFix(double latitude, double longitude);
    void deliverFailure(const QString &error) { deliverError(error); }

private:
    bool m_servicesEnabled = true;
    AuthorizationStatus m_status = AuthorizationStatus::AuthorizedWhenInUse;
    AuthorizationStatus m_answer = AuthorizationStatus::AuthorizedWhenInUse;
    int m_requests = 0;
    int m_starts = 0;
};

} // namespace kit
