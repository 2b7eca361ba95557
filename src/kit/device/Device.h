#pragma once
// Where the app gets its device services. Each accessor asks the installed provider, by default the
// system implementation; tests install providers that hand out doubles.
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

namespace kit {

class AddressBook;
class Application;
class Camera;
class Dialer;
class LocationManager;
class LocationService;
class MapManager;
class PhotoPicker;
class PushService;
class ReverseGeocoder;

class Device
{
public:
    template<class Service>
    using Provider = std::function<std::shared_ptr<Service>()>;

    // Services the process holds one of.
    static std::shared_ptr<Application> application();
    static std::shared_ptr<PushService> push();
    static std::shared_ptr<AddressBook> addressBook();
    static std::shared_ptr<Dialer> dialer();

    // Services each caller makes its own of.
    static std::shared_ptr<LocationManager> makeLocationManager();
    static std::shared_ptr<MapManager> makeMapManager();
    static std::shared_ptr<LocationService> makeLocationService();
    static std::shared_ptr<ReverseGeocoder> makeReverseGeocoder();
    static std::shared_ptr<PhotoPicker> makePhotoPicker();
    static std::shared_ptr<Camera> makeCamera();

    // Sets where Service comes from; an empty provider restores the system implementation.
    template<class Service>
    static void setProvider(Provider<Service> provider);
    // Every request for Service answers `instance`: the usual way to put in a double.
    template<class Service>
    static void install(std::shared_ptr<Service> instance)
    {
        setProvider<Service>([instance] { return instance; });
    }
    // Back to the system implementations, dropping every held instance. Also runs when the
    // application object goes away, so no service outlives the event loop it works on.
    static void reset();

    // The service base URL that the system implementations derive their default URLs from
    // (the geocoder's and the push channel's); the app sets it from its own settings at start.
    static void setServiceBase(const QUrl &base);
    static QUrl serviceBase();

    // The device's own small store (push registration id, privacy decisions), an INI file in the
    // app config location beside the user defaults.
    static QVariant storedValue(const QString &key);
    static void storeValue(const QString &key, const QVariant &value);
};

} // namespace kit
