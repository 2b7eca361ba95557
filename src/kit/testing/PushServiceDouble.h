#pragma once
// PushService for tests: records the set-up, bindings and badge; the test plays the push service's
// side (connection events, registration, notifications, messages, errors) and the user's taps.
#include "kit/device/PushService.h"

#include <QList>

namespace kit {

class PushServiceDouble : public PushService
{
public:
    struct Setup
    {
        QVariantMap launchOptions;
        QString appKey;
        QString channel;
        bool isProduction = false;
    };
    struct Bind
    {
        QStringList tags;
        QString alias;
        BindCompletion completion;
    };

    void setupWithOption(const QVariantMap &launchOptions, const QString &appKey, const QString &channel,
                         bool isProduction) override;
    QString registrationID() const override { return m_registrationId; }
    void setTags(const QStringList &tags, const QString &alias, BindCompletion completion) override;

    const QList<Setup> &setups() const { return m_setups; }
    const QList<Bind> &binds() const { return m_binds; }
    // Answers the oldest binding not yet answered; false when none waits.
    bool completeBind(int resultCode = 0);
    const QList<QVariantMap> &presentedBanners() const { return m_banners; }

    // The push service's side.
    void connectAndRegister(const QString &registrationId); // set up, registered, logged in
    void closeConnection() { post(NetworkDidCloseNotification); }
    void receiveNotification(const QVariantMap &payload) { deliverRemoteNotification(payload); }
    void receiveMessage(const QString &title, const QString &content, const QVariantMap &extras = {})
    {
        deliverCustomMessage(title, content, extras);
    }
    void failWithServiceError(int code, const QString &message) { postServiceError(code, message); }
    // The user's side: a tap on a presented notification (version 10 and later).
    void tapNotification(const QVariantMap &payload) { deliverTap(payload); }
    // The older receive form without completion, which the platform uses for apps that lack the other.
    void receiveNotificationInOlderForm(const QVariantMap &payload);

protected:
    void presentBanner(const QVariantMap &payload) override { m_banners.append(payload); }

private:
    QString m_registrationId;
    QList<Setup> m_setups;
    QList<Bind> m_binds;
    qsizetype m_answeredBinds = 0;
    QList<QVariantMap> m_banners;
};

} // namespace kit
