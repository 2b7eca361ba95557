#include "kit/device/SystemMapManager.h"

#include "kit/core/Settings.h"
#include "kit/device/SystemReverseGeocoder.h"

#include <QTimer>

#include <algorithm>

namespace kit {
namespace {

// Letters, digits, '_' and '-' only. Checked by hand: a regular expression would be compiled (and its
// code generated) while the app starts.
bool isKeyShaped(const QString &key)
{
    return !key.isEmpty() && std::all_of(key.cbegin(), key.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
               || c == u'-';
    });
}

} // namespace

bool SystemMapManager::start(const QString &key, std::weak_ptr<MapGeneralDelegate> delegate)
{
    if (key.isEmpty())
        return false;
    m_delegate.set(std::move(delegate));
    const int permission = isKeyShaped(key) ? kStateOk : kPermissionBadKey;
    const int network
        = Settings::isAllowedServiceUrl(SystemReverseGeocoder::configuredBase()) ? kStateOk : kNetworkUnreachable;
    QTimer::singleShot(0, this, [this, network, permission] {
        // The delegate may let go of this manager on the first state: both go out through the local hold.
        const std::shared_ptr<MapGeneralDelegate> delegate = m_delegate.lock();
        if (!delegate)
            return;
        delegate->onGetNetworkState(network);
        delegate->onGetPermissionState(permission);
    });
    return true;
}

} // namespace kit
