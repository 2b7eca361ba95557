#pragma once
// How the benchmarks start: offscreen unless a platform is named, without the app's debug and info lines (writing them
// would be timed too), and with the in-process stand-in serving the demo data as the app's service.
#include "standin/Server.h"

#include <QtGlobal>

namespace bench {

// Before the application object is made.
inline void runOffscreenQuietly()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false");
}

inline void serveDemo(standin::Server &server)
{
    server.start();
    server.seedDemo();
    qputenv("LUMETRA_API_BASE", server.baseUrl().toString().toUtf8());
}

} // namespace bench
