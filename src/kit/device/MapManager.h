#pragma once
// The map kit's manager: started once with the service key; reports the state of the network
// and of the key's permission to its general delegate (0 = fine, anything else a problem number).
#include "kit/core/WeakDelegate.h"

#include <QString>

namespace kit {

class MapGeneralDelegate
{
public:
    virtual ~MapGeneralDelegate() = default;
    virtual void onGetNetworkState(int state) { Q_UNUSED(state) }
    virtual void onGetPermissionState(int state) { Q_UNUSED(state) }
};

class MapManager
{
public:
    static constexpr int kStateOk = 0;
    static constexpr int kNetworkUnreachable = 2;
    static constexpr int kPermissionBadKey = 101;

    virtual ~MapManager() = default;
    // False when the kit refuses to start (no key); the states follow later on the main thread.
    virtual bool start(const QString &key, std::weak_ptr<MapGeneralDelegate> delegate) = 0;
};

} // namespace kit
