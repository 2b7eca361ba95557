#include "kit/Screen.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumetra"));
    QApplication::setOrganizationName(QStringLiteral("Lumetra"));
    kit::Screen::configureFromArguments(QApplication::arguments());
    QWidget window;
    window.setWindowTitle(QStringLiteral("Lumetra"));
    window.setFixedSize(kit::Screen::size());
    window.show();
    return app.exec();
}
