#pragma once
// The device doubles a screen that locates the user, names the place and dials needs: location permission,
// one-shot fix, reverse geocoder and dialler.
#include "kit/device/Device.h"
#include "kit/testing/DialerDouble.h"
#include "kit/testing/LocationManagerDouble.h"
#include "kit/testing/LocationServiceDouble.h"
#include "kit/testing/ReverseGeocoderDouble.h"

#include <memory>

namespace harness {

struct PositionDoubles
{
    std::shared_ptr<kit::LocationManagerDouble> manager = std::make_shared<kit::LocationManagerDouble>();
    std::shared_ptr<kit::LocationServiceDouble> service = std::make_shared<kit::LocationServiceDouble>();
    std::shared_ptr<kit::ReverseGeocoderDouble> geocoder = std::make_shared<kit::ReverseGeocoderDouble>();
    std::shared_ptr<kit::DialerDouble> dialer = std::make_shared<kit::DialerDouble>();

    // Fresh doubles for every service a screen makes from now on.
    void install()
    {
        *this = PositionDoubles();
        kit::Device::install<kit::LocationManager>(manager);
        kit::Device::install<kit::LocationService>(service);
        kit::Device::install<kit::ReverseGeocoder>(geocoder);
        kit::Device::install<kit::Dialer>(dialer);
    }
};

} // namespace harness
