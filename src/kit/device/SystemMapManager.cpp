#include "kit/device/SystemMapManager.h"

#include "kit/core/Settings.h"
#include "kit/device/SystemReverseGeocoder.h"

#include <QRegularExpression>
#include <QTimer>

namespace kit {

bool SystemMapManager::start(const QString &key, std::weak_ptr<MapGeneralDelegate> delegate)
{
    if (key.isEmpty())
        return false;
    m_delegate.set(std::move(delegate));
    static const QRegularExpression lettersAndDigits(QStringLiteral("^[A-Za-z0-9_-]+$"));
    const int permission = lettersAndDigits.match(key).hasMatch() ? kStateOk : kPermissionBadKey;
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
