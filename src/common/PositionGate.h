#pragma once
// The position gate of the screens that send a start of transport or an arrival, and of the market lists: the
// location-permission test, a one-shot fix stored as "%.2f" texts under `latitude` and `longitude`, and then the
// screen's block (a send that reads the stored position back, or a list's reload with the fix itself). Screens that
// ask for it also reverse-geocode the fix into `city` and get the formatted address.
//
// The screen owns its gate, and the gate owns the location service and geocoder: once the screen is gone
// no fix or geocode answer reaches anything. The gate sets no time limit on the fix; a tap while the service
// runs starts it again, and the first fix sends the screen's pending action of that moment. A screen that
// stops waiting cancels the fix: one that comes after it changes and sends nothing.
#include "kit/device/LocationService.h"
#include "kit/device/ReverseGeocoder.h"

#include <QString>

#include <functional>
#include <memory>

namespace kit {
class LocationManager;
class ViewController;
} // namespace kit

class PositionGate : public kit::LocationServiceDelegate,
                     public kit::ReverseGeocodeDelegate,
                     public std::enable_shared_from_this<PositionGate>
{
public:
    enum class City { Unchanged, FromFix };
    using FixBlock = std::function<void()>;
    using AddressBlock = std::function<void(const QString &address)>;

    // `positionStored` runs at each fix once the position keys hold it.
    static std::shared_ptr<PositionGate> make(City city, FixBlock positionStored);

    // Location services on and the app authorised (always, or while in use).
    static bool locationAllowed();
    // Starts the one-shot fix when allowed and answers true; otherwise presents over `screen` the alert
    // "您未开启定位服务，不可使用此功能", answers false, and nothing is sent.
    bool judgeLocationService(kit::ViewController *screen);
    // Starts the one-shot fix without the test (a list loading anyway, with or without a position).
    void startUserLocationService();
    // Stops waiting for the fix asked for: the service stops, and a fix that still comes is dropped.
    void cancel();

    // The coordinate of the last fix, in full; 0 before the first.
    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }
    // With City::FromFix: runs at each geocoder answer, after `city` is stored, with its formatted address
    // (empty when the answer has none).
    void setAddressBlock(AddressBlock addressBlock) { m_addressBlock = std::move(addressBlock); }

    // The stored position, as the requests send it.
    static QString storedLatitude();
    static QString storedLongitude();

    void didUpdateUserLocation(kit::LocationService &service, double latitude, double longitude) override;
    void onGetReverseGeoCodeResult(kit::ReverseGeocoder &geocoder, const kit::ReverseGeocodeResult &result,
                                   kit::GeocodeError error) override;

    PositionGate(City city, FixBlock positionStored);

private:
    // Made at the first gate that passes, kept for the screen's life.
    kit::LocationService &locService();

    City m_city;
    FixBlock m_positionStored;
    AddressBlock m_addressBlock;
    double m_latitude = 0;
    double m_longitude = 0;
    bool m_awaitingFix = false;
    std::shared_ptr<kit::LocationService> m_locService;
    std::shared_ptr<kit::ReverseGeocoder> m_geocoder;
    kit::ReverseGeocodeOption m_option;
};
