// Cold start: the time from starting `lumetra` (offscreen, logged in, the stand-in running) to its tab bar's
// first drawn frame, against `bench_bare_window`, a separate program linking Qt Gui and Widgets only that draws
// the same Chinese titles in the same font. Both print the monotonic clock once drawn, so the figure is exact to
// the microsecond whatever this process is doing. The two are started in turn, several times, and the medians
// kept; the ratio is the figure to watch, since absolute times move with the machine's load.
// Goal: the app at most 1.3 times the bare window.
#include "BenchFigures.h"
#include "harness/TestMain.h"
#include "kit/core/UserDefaults.h"
#include "standin/Server.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

namespace {

constexpr int kRuns = 7;
constexpr int kTimeoutMs = 30000;
const QByteArray kFirstFrame = QByteArrayLiteral("first-frame ");

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Microseconds from starting `program` to the moment it says its first frame was drawn; -1 when it never did.
double timeToFirstFrameUs(const QString &program, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());
    const qint64 started = nowNs();
    process.start(program, {});
    QByteArray output;
    double elapsed = -1;
    const qint64 deadline = started + qint64(kTimeoutMs) * 1000000;
    while (nowNs() < deadline && process.state() != QProcess::NotRunning) {
        // The in-process stand-in answers the app meanwhile.
        QCoreApplication::processEvents();
        process.waitForReadyRead(5);
        output += process.readAllStandardOutput();
        const qsizetype at = output.indexOf(kFirstFrame);
        const qsizetype end = at < 0 ? -1 : output.indexOf('\n', at);
        if (end > at) {
            const qint64 drawn = output.mid(at + kFirstFrame.size(), end - at - kFirstFrame.size()).toLongLong();
            elapsed = double(drawn - started) / 1000.0;
            break;
        }
    }
    process.kill();
    process.waitForFinished();
    return elapsed;
}

void storeLoggedInDriver()
{
    auto &defaults = kit::UserDefaults::standard();
    defaults.setInteger(1, QStringLiteral("Logined"));
    defaults.setObject(QStringLiteral("1"), QStringLiteral("first"));
    defaults.setObject(QStringLiteral("U0001"), QStringLiteral("user_no"));
    defaults.setObject(QStringLiteral("1"), QStringLiteral("user_type"));
    defaults.synchronize();
}

} // namespace

int main(int argc, char *argv[])
{
    // The children inherit these private folders, so the app reads the defaults stored here.
    QTemporaryDir home;
    harness::isolateStandardLocations(home.path());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumetra"));
    QApplication::setOrganizationName(QStringLiteral("Lumetra"));
    storeLoggedInDriver();

    standin::Server server;
    if (!server.start()) {
        std::fputs("cold_start: the stand-in did not start\n", stderr);
        return 1;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUMETRA_API_BASE"), server.baseUrl().toString());
    env.insert(QStringLiteral("LUMETRA_PUSH_URL"), server.pushUrl().toString());
    env.insert(QStringLiteral("LUMETRA_POSITION"), QStringLiteral("30.27,120.15"));
    env.insert(QStringLiteral("LUMETRA_REPORT_FIRST_FRAME"), QStringLiteral("1"));

    const QString dir = QApplication::applicationDirPath();
    std::vector<double> appTimes, bareTimes, ratios;
    for (int run = 0; run < kRuns; ++run) {
        bareTimes.push_back(timeToFirstFrameUs(dir + QStringLiteral("/bench_bare_window"), env));
        appTimes.push_back(timeToFirstFrameUs(dir + QStringLiteral("/lumetra"), env));
        if (appTimes.back() < 0 || bareTimes.back() < 0) {
            std::fputs("cold_start: a process showed no first frame\n", stderr);
            return 1;
        }
        ratios.push_back(appTimes.back() / bareTimes.back());
    }
    const double appMedian = bench::median(appTimes);
    const double bareMedian = bench::median(bareTimes);
    std::printf("cold start to the first drawn frame (median of %d, offscreen, started in turn)\n", kRuns);
    std::printf("  lumetra tab bar   : %.0f us (%.0f to %.0f)\n", appMedian, bench::percentile(appTimes, 0),
                bench::percentile(appTimes, 1));
    std::printf("  bare Qt window    : %.0f us (%.0f to %.0f)\n", bareMedian, bench::percentile(bareTimes, 0),
                bench::percentile(bareTimes, 1));
    std::printf("  ratio of medians  : %.2fx (run by run %.2f to %.2f)\n", appMedian / bareMedian,
                bench::percentile(ratios, 0), bench::percentile(ratios, 1));
    bench::goalAtMost(QStringLiteral("cold start against a bare window"), appMedian / bareMedian, 1.3,
                      QStringLiteral("x"));
    return 0;
}
