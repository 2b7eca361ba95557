#pragma once
// The application on a desktop: the main window's title carries the icon badge ("Lumetra (3)"),
// window activation, minimising and quitting drive the life-cycle calls, and the launch options
// come from the command line.
#include "kit/device/Application.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kit {

class SystemApplication : public QObject, public Application
{
    Q_OBJECT
public:
    SystemApplication();

    void setApplicationIconBadgeNumber(int number) override;
    void setMainWindow(QWidget *window) override;
    QWidget *mainWindow() const override { return m_window; }
    void registerForRemoteNotifications() override;
    bool openURL(const QUrl &url) override;

    // The title the window shows for a badge number: no count at 0 or below, as the icon shows none.
    static QString titleWithBadge(const QString &title, int badgeNumber);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showBadge();
    void enterBackground();
    void becomeActive();

    QPointer<QWidget> m_window;
    QString m_baseTitle;
};

} // namespace kit
