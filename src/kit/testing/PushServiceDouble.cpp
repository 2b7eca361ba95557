/*
 * Records set-ups and bind requests, answers binds in arrival order, and posts the service's
 * connection and registration notifications.
 */
#include "kit/testing/PushServiceDouble.h"

#include "kit/device/Application.h"
#include "kit/device/Device.h"

namespace kit {

void PushServiceDouble::setupWithOption(const QVariantMap &launchOptions, const QString &appKey, const QString &channel,
                                        bool isProduction)
{
    m_setups.append({launchOptions, appKey, channel, isProduction});
}

void PushServiceDouble::setTags(const QStringList &tags, const QString &alias, BindCompletion completion)
{
    m_binds.append({tags, alias, std::move(completion)});
}

bool PushServiceDouble::completeBind(int resultCode)
{
    if (m_answeredBinds >= m_binds.size())
        return false;
    // The bind is copied and the counter advanced before its completion runs, so a completion that
    // binds again queues its own bind behind this one.
    const Bind bind = m_binds.at(m_answeredBinds++);
    if (bind.completion)
        bind.completion(resultCode, bind.tags, bind.alias);
    return true;
}

void PushServiceDouble::connectAndRegister(const QString &registrationId)
{
    post(NetworkDidSetupNotification);
    // The ID is set before the register notification, so its observers read the new one from
    // registrationID().
    m_registrationId = registrationId;
    post(NetworkDidRegisterNotification, {{QStringLiteral("RegistrationID"), registrationId}});
    post(NetworkDidLoginNotification);
}

void PushServiceDouble::receiveNotificationInOlderForm(const QVariantMap &payload)
{
    if (const auto appDelegate = Device::application()->delegate())
        appDelegate->didReceiveRemoteNotification(payload);
}

} // namespace kit
