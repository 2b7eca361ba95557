#include "api/LogSecrets.h"
#include "app/AppDelegate.h"
#include "app/AppScenes.h"
#include "app/CommandLine.h"
#include "app/StartScreenOption.h"
#include "kit/controllers/Window.h"
#include "kit/core/FileLocations.h"
#include "kit/device/Application.h"
#include "kit/device/Device.h"
#include "kit/device/FirstFrame.h"
#include "kit/views/Screen.h"
#include "net/QPMReuqestClient.h"
#include "net/ServiceUrls.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <QUrl>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// For the start-up benchmark (LUMETRA_REPORT_FIRST_FRAME set): prints "first-frame", the monotonic clock in
// nanoseconds and "cpu" with the processor time used so far in microseconds, once the first frame is out: everything
// the first screen shows drawn and flushed.
void reportFirstFrame()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("first-frame %lld cpu %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                static_cast<long long>(std::clock()) * 1000000 / CLOCKS_PER_SEC);
    std::fflush(stdout);
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Settled before the application exists: the help and a refusal need no display, and without one Qt's
// default platform would abort.
int exitBeforeStart(const QStringList &arguments)
{
    if (commandline::asksForHelp(arguments)) {
        std::fputs(qPrintable(commandline::helpText()), stdout);
        return 0;
    }
    if (const QString refused = commandline::refusedArguments(arguments); !refused.isEmpty()) {
        std::fprintf(stderr, "lumetra: %s\n\n%s", qPrintable(refused), qPrintable(commandline::helpText()));
        return 2;
    }
    if (const QString missing = commandline::missingDisplay(arguments, QProcessEnvironment::systemEnvironment());
        !missing.isEmpty()) {
        std::fprintf(stderr, "lumetra: %s\n", qPrintable(missing));
        return 1;
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const int status = exitBeforeStart(argumentsOf(argc, argv)); status >= 0)
        return status;
    kit::keepNewFilesPrivate();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumetra"));
    QApplication::setOrganizationName(QStringLiteral("Lumetra"));
    QApplication::setApplicationVersion(QStringLiteral(LUMETRA_VERSION));
    api::handSecretKeysToLog();
    kit::Screen::configureFromArguments(QApplication::arguments());
    registerAppScenes();
    kit::Device::setServiceBase(QUrl(serviceBaseUrl()));

    const auto application = kit::Device::application();
    QString launchError;
    application->setLaunchOptions(
        kit::Application::launchOptionsFromArguments(QApplication::arguments(), &launchError));
    if (!launchError.isEmpty())
        std::fprintf(stderr, "lumetra: %s\n", qPrintable(launchError));
    // Its name was checked with the other options before the start.
    const QString startScreen = startScreenFromArguments(QApplication::arguments(), nullptr);

    kit::Window window;
    // The service requests, the push channel and the position source start once the first frame is out: starting
    // the transport alongside would delay that frame.
    kit::FirstFrame::watch(&window);
    if (qEnvironmentVariableIsSet("LUMETRA_REPORT_FIRST_FRAME"))
        kit::FirstFrame::whenShown(&app, reportFirstFrame);
    QPMReuqestClient::sharedClient()->holdRequests();
    kit::FirstFrame::whenShown(&app, [] { QPMReuqestClient::sharedClient()->releaseRequests(); });
    application->setMainWindow(&window);
    const auto delegate = std::make_shared<AppDelegate>();
    delegate->window = &window;
    application->setDelegate(delegate);
    window.makeKeyAndVisible();
    delegate->didFinishLaunchingWithOptions(application->launchOptions());
    if (!startScreen.isEmpty())
        delegate->openOnPersonalTab(startScreen);
    return app.exec();
}
