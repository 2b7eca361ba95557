// Cold start: the time from starting `lumetra` (offscreen, logged in, the stand-in running) to the
// first frame of its tab bar, against a bare Qt window started the same way, in one run. The bare
// window draws one line of Chinese text, so both load the same fonts. Each is started several times,
// in turn, and the median kept; the ratio is the figure to watch (goal: at most 1.3x).
#include "harness/TestMain.h"
#include "kit/core/UserDefaults.h"
#include "kit/views/Screen.h"
#include "standin/Server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRuns = 5;
constexpr int kTimeoutMs = 30000;
const char *const kFirstFrame = "first-frame";

// The bare window: one line of Chinese text in the app's tab title size; prints the marker when it
// is first drawn.
class BareWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(kit::Screen::font(10));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("首页 货源 消息 我的"));
        if (m_reported)
            return;
        m_reported = true;
        std::fputs("first-frame\n", stdout);
        std::fflush(stdout);
    }

private:
    bool m_reported = false;
};

int runBareWindow(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(414, 736);
    window.show();
    return app.exec();
}

// Milliseconds from starting `program` to its first-frame line; -1 when it never came.
qint64 timeToFirstFrame(const QString &program, const QStringList &arguments, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    qint64 elapsed = -1;
    while (clock.elapsed() < kTimeoutMs && process.state() != QProcess::NotRunning) {
        // The in-process stand-in answers the app meanwhile.
        QCoreApplication::processEvents();
        process.waitForReadyRead(5);
        if (process.readAllStandardOutput().contains(kFirstFrame)) {
            elapsed = clock.elapsed();
            break;
        }
    }
    process.kill();
    process.waitForFinished();
    return elapsed;
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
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
    if (argc > 1 && qstrcmp(argv[1], "--bare") == 0)
        return runBareWindow(argc, argv);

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
    QList<qint64> appTimes, bareTimes;
    for (int run = 0; run < kRuns; ++run) {
        bareTimes << timeToFirstFrame(QApplication::applicationFilePath(), {QStringLiteral("--bare")}, env);
        appTimes << timeToFirstFrame(dir + QStringLiteral("/lumetra"), {}, env);
    }
    if (appTimes.contains(-1) || bareTimes.contains(-1)) {
        std::fputs("cold_start: a process showed no first frame\n", stderr);
        return 1;
    }
    const qint64 appMedian = median(appTimes);
    const qint64 bareMedian = qMax<qint64>(1, median(bareTimes));
    std::printf("cold start to first frame (median of %d, offscreen)\n", kRuns);
    std::printf("  lumetra tab bar : %lld ms\n", static_cast<long long>(appMedian));
    std::printf("  bare Qt window  : %lld ms\n", static_cast<long long>(bareMedian));
    std::printf("  ratio           : %.2fx (goal: at most 1.3x)\n", double(appMedian) / double(bareMedian));
    return 0;
}
