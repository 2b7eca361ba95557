#include "kit/Screen.h"
#include "kit/TabBarController.h"
#include "kit/Window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumetra"));
    QApplication::setOrganizationName(QStringLiteral("Lumetra"));
    kit::Screen::configureFromArguments(QApplication::arguments());
    kit::Window window;
    window.setRootViewController(std::make_shared<kit::TabBarController>());
    window.makeKeyAndVisible();
    return app.exec();
}
