#pragma once
// Application for tests: no window; the test moves it through the life cycle and sees the badge.
#include "kit/device/Application.h"

#include <QPointer>
#include <QWidget>

namespace kit {

class ApplicationDouble : public Application
{
public:
    void setMainWindow(QWidget *window) override { m_mainWindow = window; }
    QWidget *mainWindow() const override { return m_mainWindow; }

    // The token handed to the delegate on registration; an empty one makes the registration fail.
    void setDeviceToken(const QByteArray &token) { m_deviceToken = token; }
    void registerForRemoteNotifications() override;
    int registrationCount() const { return m_registrationCount; }
    // Records the links it is asked to open instead of opening them.
    bool openURL(const QUrl &url) override
    {
        m_openedURLs.append(url);
        return true;
    }
    QList<QUrl> openedURLs() const { return m_openedURLs; }

    // Runs the event as the platform would: state change, then the delegate's call.
    void simulate(LifecycleEvent event) { dispatch(event); }

private:
    QPointer<QWidget> m_mainWindow;
    QByteArray m_deviceToken = QByteArray(32, '\x5a');
    int m_registrationCount = 0;
    QList<QUrl> m_openedURLs;
};

} // namespace kit
