#include "kit/testing/ApplicationDouble.h"

namespace kit {

// Answers at once: tests need no event loop turn for it.
void ApplicationDouble::registerForRemoteNotifications()
{
    ++m_registrationCount;
    const auto d = delegate();
    if (!d)
        return;
    if (m_deviceToken.isEmpty())
        d->didFailToRegisterForRemoteNotificationsWithError(QStringLiteral("no device token"));
    else
        d->didRegisterForRemoteNotificationsWithDeviceToken(m_deviceToken);
}

} // namespace kit
