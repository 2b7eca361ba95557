#include "app/AppScenes.h"
#include "app/GuideViewController.h"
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
    if (kit::UserDefaults::standard().integerForKey(QStringLiteral("first")) != 0)
        window.setRootViewController(kit::Storyboard::instantiate(QStringLiteral("Main"), QStringLiteral("BaseTabBarController")));
    else
        window.setRootViewController(std::make_shared<GuideViewController>());
    window.makeKeyAndVisible();
    return app.exec();
}
