/*
 * Hands out device services through one slot per service type. Each slot holds an optional
 * installed provider and, for services held once per process, a cached system instance.
 * oneForProcess and newForCaller both ask the provider first. Without one, the first builds and
 * caches the system class once, and the second builds a fresh one on every call. Device::reset
 * clears every slot and is registered once as a Qt post routine, so held instances go when the
 * application object is destroyed. The file also keeps the service base URL and a small owner-only
 * INI store.
 */
#include "kit/device/Device.h"

#include "kit/core/FileLocations.h"
#include "kit/core/Log.h"
#include "kit/core/Settings.h"
#include "kit/device/AddressBook.h"
#include "kit/device/Application.h"
#include "kit/device/Camera.h"
#include "kit/device/Dialer.h"
#include "kit/device/LocationManager.h"
#include "kit/device/LocationService.h"
#include "kit/device/MapManager.h"
#include "kit/device/PhotoPicker.h"
#include "kit/device/PushService.h"
#include "kit/device/ReverseGeocoder.h"
#include "kit/device/SystemAddressBook.h"
#include "kit/device/SystemApplication.h"
#include "kit/device/SystemCamera.h"
#include "kit/device/SystemDialer.h"
#include "kit/device/SystemLocationManager.h"
#include "kit/device/SystemLocationService.h"
#include "kit/device/SystemMapManager.h"
#include "kit/device/SystemPhotoPicker.h"
#include "kit/device/SystemPushService.h"
#include "kit/device/SystemReverseGeocoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace kit {
namespace {

// Each Service type gets its own pair of function-local statics through this template, created on
// first use.
template<class Service>
struct Slot
{
    static Device::Provider<Service> &provider()
    {
        static Device::Provider<Service> installed;
        return installed;
    }
    // The process-wide instance of a service the process holds one of.
    static std::shared_ptr<Service> &shared()
    {
        static std::shared_ptr<Service> instance;
        return instance;
    }
    static void clear()
    {
        // For per-caller services only the provider is ever set; their shared instance stays
        // empty.
        provider() = nullptr;
        shared().reset();
    }
};

void dropEverythingAtExit() { Device::reset(); }

// Held instances are QObjects living on the application's event loop: they go before it does.
void ensureDroppedAtExit()
{
    // Registration happens at most once, and only when a QCoreApplication exists; an access made
    // before one exists tries again next time.
    static bool registered = false;
    if (!registered && QCoreApplication::instance()) {
        qAddPostRoutine(dropEverythingAtExit);
        registered = true;
    }
}

template<class Service, class System>
std::shared_ptr<Service> oneForProcess()
{
    ensureDroppedAtExit();
    // An installed provider wins, and its result is not cached here. install() keeps handing out
    // the same instance, while any other provider decides for itself.
    if (Slot<Service>::provider())
        return Slot<Service>::provider()();
    std::shared_ptr<Service> &instance = Slot<Service>::shared();
    // Built on first request and reused until reset() clears it.
    if (!instance)
        instance = std::make_shared<System>();
    return instance;
}

template<class Service, class System>
std::shared_ptr<Service> newForCaller()
{
    ensureDroppedAtExit();
    if (Slot<Service>::provider())
        return Slot<Service>::provider()();
    // Each call without a provider builds a fresh system instance, which the caller alone holds.
    return std::make_shared<System>();
}

QUrl &serviceBaseUrl()
{
    static QUrl base;
    return base;
}

QString deviceStorePath()
{
    // Only builds the path; reading does not create the directory or the file.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/device.ini");
}

// The store holds the push token and registration id: readable by its owner only.
QString ownerOnlyDeviceStore()
{
    const QString path = deviceStorePath();
    // The directory must exist before the privacy step and the QSettings write.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!makeOwnerOnlyFile(path))
        qCWarning(lcKit) << "the device store could not be made private to its owner:" << path;
    return path;
}

} // namespace

std::shared_ptr<Application> Device::application() { return oneForProcess<Application, SystemApplication>(); }
std::shared_ptr<PushService> Device::push() { return oneForProcess<PushService, SystemPushService>(); }
std::shared_ptr<AddressBook> Device::addressBook() { return oneForProcess<AddressBook, SystemAddressBook>(); }
std::shared_ptr<Dialer> Device::dialer() { return oneForProcess<Dialer, SystemDialer>(); }

std::shared_ptr<LocationManager> Device::makeLocationManager()
{
    return newForCaller<LocationManager, SystemLocationManager>();
}

std::shared_ptr<MapManager> Device::makeMapManager() { return newForCaller<MapManager, SystemMapManager>(); }

std::shared_ptr<LocationService> Device::makeLocationService()
{
    return newForCaller<LocationService, SystemLocationService>();
}

std::shared_ptr<ReverseGeocoder> Device::makeReverseGeocoder()
{
    return newForCaller<ReverseGeocoder, SystemReverseGeocoder>();
}

std::shared_ptr<PhotoPicker> Device::makePhotoPicker() { return newForCaller<PhotoPicker, SystemPhotoPicker>(); }
std::shared_ptr<Camera> Device::makeCamera() { return newForCaller<Camera, SystemCamera>(); }

template<class Service>
void Device::setProvider(Provider<Service> provider)
{
    ensureDroppedAtExit();
    Slot<Service>::provider() = std::move(provider);
}

// setProvider is defined only in this file, so these ten instantiations are the only Service types
// that setProvider and install can be used with.
template void Device::setProvider<Application>(Provider<Application>);
template void Device::setProvider<Dialer>(Provider<Dialer>);
template void Device::setProvider<AddressBook>(Provider<AddressBook>);
template void Device::setProvider<PushService>(Provider<PushService>);
template void Device::setProvider<LocationManager>(Provider<LocationManager>);
template void Device::setProvider<MapManager>(Provider<MapManager>);
template void Device::setProvider<LocationService>(Provider<LocationService>);
template void Device::setProvider<ReverseGeocoder>(Provider<ReverseGeocoder>);
template void Device::setProvider<PhotoPicker>(Provider<PhotoPicker>);
template void Device::setProvider<Camera>(Provider<Camera>);

void Device::reset()
{
    // Clears the provider and any held instance for all ten service types, so every accessor falls
    // back to the system classes.
    Slot<Application>::clear();
    Slot<Dialer>::clear();
    Slot<AddressBook>::clear();
    Slot<PushService>::clear();
    Slot<LocationManager>::clear();
    Slot<MapManager>::clear();
    Slot<LocationService>::clear();
    Slot<ReverseGeocoder>::clear();
    Slot<PhotoPicker>::clear();
    Slot<Camera>::clear();
}

void Device::setServiceBase(const QUrl &base) { serviceBaseUrl() = base; }

QUrl Device::serviceBase()
{
    // A valid URL set through setServiceBase wins. Otherwise the environment variable is read on
    // each call, and an unset one gives an empty, invalid QUrl.
    if (serviceBaseUrl().isValid())
        return serviceBaseUrl();
    return QUrl(Settings::value("LUMETRA_API_BASE"));
}

QVariant Device::storedValue(const QString &key)
{
    // A store opened just for this read; a missing file or key gives an invalid QVariant.
    return QSettings(deviceStorePath(), QSettings::IniFormat).value(key);
}

void Device::storeValue(const QString &key, const QVariant &value)
{
    QSettings store(ownerOnlyDeviceStore(), QSettings::IniFormat);
    store.setValue(key, value);
    // Syncs at once, so the value is on disk before this returns; each call opens its own store.
    store.sync();
}

} // namespace kit
