#pragma once
// ReverseGeocoder for tests: records the coordinates asked; the test answers.
#include "kit/device/ReverseGeocoder.h"

#include <QList>

namespace kit {

class ReverseGeocoderDouble : public ReverseGeocoder
{
public:
    bool reverseGeoCode(const ReverseGeocodeOption &option) override
    {
        m_requests.append(option);
        return true;
    }
    const QList<ReverseGeocodeOption> &requests() const { return m_requests; }

    void answer(const ReverseGeocodeResult &result, GeocodeError error = GeocodeError::NoError)
    {
        deliverResult(result, error);
    }

private:
    QList<ReverseGeocodeOption> m_requests;
};

} // namespace kit
