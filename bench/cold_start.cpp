// Cold start: the time from starting `lumetra` (offscreen, logged in, the stand-in running) to its first frame
// (everything its first screen shows drawn and flushed), against `bench_bare_window`, a separate program linking Qt Gui
// and Widgets only that draws the texts of that first frame in the same fonts and sizes. Both print the monotonic clock
// once drawn, so the figure is exact to the microsecond whatever this process is doing. The two are started in pairs,
// one after the other (taking turns at going first), several times; the median of the pairs' ratios is the figure to
// watch, since absolute times move with the machine's load. Both also print the processor time they used until then:
// its ratio moves less on a busy machine (figures only). Goal: the app at most 1.3 times the bare window (median of the
// pairs).
#include "BenchFigures.h"
#include "harness/TestMain.h"
#include "kit/core/UserDefaults.h"
#include "standin/Server.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr int kRuns = 21;
constexpr double kMostRatio = 1.3;
constexpr int kTimeoutMs = 30000;
const QByteArray kFirstFrame = QByteArrayLiteral("first-frame ");

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct FirstFrame
{
    double elapsedUs = -1; // from starting the program; -1 when it never drew
    double cpuUs = -1;     // the processor time it had used by then
};

// Reads "first-frame <monotonic ns> cpu <processor us>" from the program's output.
FirstFrame timeToFirstFrame(const QString &program, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());
    const qint64 started = nowNs();
    process.start(program, {});
    QByteArray output;
    FirstFrame frame;
    const qint64 deadline = started + qint64(kTimeoutMs) * 1000000;
    while (nowNs() < deadline && process.state() != QProcess::NotRunning) {
        // The in-process stand-in answers the app meanwhile.
        QCoreApplication::processEvents();
        process.waitForReadyRead(5);
        output += process.readAllStandardOutput();
        const qsizetype at = output.indexOf(kFirstFrame);
        const qsizetype end = at < 0 ? -1 : output.indexOf('\n', at);
        if (end > at) {
            const QList<QByteArray> fields
                = output.mid(at + kFirstFrame.size(), end - at - kFirstFrame.size()).split(' ');
            frame.elapsedUs = double(fields.value(0).toLongLong() - started) / 1000.0;
            frame.cpuUs = fields.value(1) == "cpu" ? fields.value(2).toDouble() : -1;
            break;
        }
    }
    process.kill();
    process.waitForFinished();
    return frame;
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
    std::vector<double> appTimes, bareTimes, ratios, appCpu, bareCpu;
    const auto timeOf
        = [&](const char *program) { return timeToFirstFrame(dir + QLatin1Char('/') + QLatin1String(program), env); };
    for (int run = 0; run < kRuns; ++run) {
        const bool appFirst = run % 2 == 1;
        const FirstFrame appBefore = appFirst ? timeOf("lumetra") : FirstFrame();
        const FirstFrame bare = timeOf("bench_bare_window");
        const FirstFrame lumetra = appFirst ? appBefore : timeOf("lumetra");
        if (lumetra.elapsedUs < 0 || bare.elapsedUs < 0) {
            std::fputs("cold_start: a process showed no first frame\n", stderr);
            return 1;
        }
        bareTimes.push_back(bare.elapsedUs);
        appTimes.push_back(lumetra.elapsedUs);
        ratios.push_back(lumetra.elapsedUs / bare.elapsedUs);
        bareCpu.push_back(bare.cpuUs);
        appCpu.push_back(lumetra.cpuUs);
    }
    const double appMedian = bench::median(appTimes);
    const double bareMedian = bench::median(bareTimes);
    std::printf("cold start to the first frame drawn and flushed (median of %d pairs, offscreen)\n", kRuns);
    std::printf("  lumetra           : %.0f us (%.0f to %.0f)\n", appMedian, bench::percentile(appTimes, 0),
                bench::percentile(appTimes, 1));
    std::printf("  bare Qt window    : %.0f us (%.0f to %.0f)\n", bareMedian, bench::percentile(bareTimes, 0),
                bench::percentile(bareTimes, 1));
    std::printf(
        "  ratio of pairs    : median %.2fx (%.2f to %.2f; %.0f %% of pairs over 1.3x); ratio of medians %.2fx\n",
        bench::median(ratios), bench::percentile(ratios, 0), bench::percentile(ratios, 1),
        100.0 * double(std::count_if(ratios.begin(), ratios.end(), [](double r) { return r > kMostRatio; }))
            / double(ratios.size()),
        appMedian / bareMedian);
    std::printf("  processor time    : lumetra %.0f us, bare %.0f us, ratio %.2fx (figures only)\n",
                bench::median(appCpu), bench::median(bareCpu), bench::median(appCpu) / bench::median(bareCpu));
    bench::goalAtMost(QStringLiteral("cold start against a bare window"), bench::median(ratios), kMostRatio,
                      QStringLiteral("x"));
    return 0;
}
