#include "app/AppScenes.h"
#include "kit/Screen.h"
#include "kit/Storyboard.h"
#include "kit/UserDefaults.h"
#include "kit/ViewController.h"
#include "kit/Window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumetra"));
    QApplication::setOrganizationName(QStringLiteral("Lumetra"));
    kit::Screen::configureFromArguments(QApplication::arguments());
    registerAppScenes();
    kit::Window window;
    window.setRootViewController(kit::Storyboard::instantiate(QStringLiteral("Main"), QStringLiteral("BaseTabBarController")));
    window.makeKeyAndVisible();
    return app.exec();
}
