#pragma once
// The map kit's reverse geocoder: a coordinate in, an address out, answered to the delegate with an
// error code. The answer is handed over as it is, also with an error; an absent part is empty.
#include "kit/core/WeakDelegate.h"

#include <QString>

namespace kit {

struct ReverseGeocodeOption
{
    double latitude = 0;
    double longitude = 0;
};

struct AddressDetail
{
    QString province;
    QString city;
    QString district;
};

struct ReverseGeocodeResult
{
    AddressDetail addressDetail;
    QString address; // the whole formatted address
    double latitude = 0;
    double longitude = 0;
};

enum class GeocodeError {
    NoError = 0,
    Refused = 1,       // the service answered that it has no address for the coordinate
    NetworkError = 2,  // no answer: connection, timeout, HTTP failure
    BadReply = 3,      // an answer that is not the expected JSON
    NotConfigured = 4, // no usable service URL
};

class ReverseGeocoder;

class ReverseGeocodeDelegate
{
public:
    virtual ~ReverseGeocodeDelegate() = default;
    virtual void onGetReverseGeoCodeResult(ReverseGeocoder &geocoder, const ReverseGeocodeResult &result,
                                           GeocodeError error)
        = 0;
};

class ReverseGeocoder
{
public:
    virtual ~ReverseGeocoder() = default;
    void setDelegate(std::weak_ptr<ReverseGeocodeDelegate> delegate) { m_delegate.set(std::move(delegate)); }
    // True when the request went out; the answer always comes later on the main thread.
    virtual bool reverseGeoCode(const ReverseGeocodeOption &option) = 0;

protected:
    void deliverResult(const ReverseGeocodeResult &result, GeocodeError error);

private:
    WeakDelegate<ReverseGeocodeDelegate> m_delegate;
};

} // namespace kit
