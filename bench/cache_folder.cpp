// Measuring and clearing a cache folder of 10,000 small files in 100 folders, as the settings screen does (the
// screen's own measure, run off the main thread and timed until its label shows the figure, and the kit's emptying
// that follows no link), beside a plain walk that adds QFileInfo sizes (run off the main thread the same way) and
// QDir::removeRecursively on the same tree, in one run. Each run times both on fresh trees, taking turns at going
// first; the medians of the times and of each run's ratio are kept. The time moves with the disk and the machine's
// load, the ratio far less. Goal: each at most 1.25 times the plain one.
#include "BenchFigures.h"
#include "BenchSetup.h"
#include "common/CustomLabel.h"
#include "kit/core/FolderContents.h"
#include "kit/core/OffMainThread.h"
#include "me/SettingViewController.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 7;
constexpr int kMeasureTimeoutMs = 60000;
constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 100;
constexpr int kFileBytes = 2048;

// A fresh tree of kFolders folders of kFilesPerFolder files under `root`.
bool makeTree(const QString &root)
{
    const QByteArray content(kFileBytes, 'c');
    for (int folder = 0; folder < kFolders; ++folder) {
        const QString path = root + QStringLiteral("/images/%1").arg(folder, 2, 16, QLatin1Char('0'));
        if (!QDir().mkpath(path))
            return false;
        for (int file = 0; file < kFilesPerFolder; ++file) {
            QFile out(path + QStringLiteral("/%1.cache").arg(file));
            if (!out.open(QIODevice::WriteOnly) || out.write(content) != kFileBytes)
                return false;
        }
    }
    return true;
}

double timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

qint64 plainSize(const QString &root)
{
    qint64 total = 0;
    QDirIterator items(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (items.hasNext())
        total += QFileInfo(items.next()).size();
    return total;
}

// The plain walk on a worker thread too, handed back the same way, so that both figures count the same hop.
qint64 plainSizeOffMainThread(const QString &root)
{
    QObject context;
    std::optional<qint64> total;
    kit::runOffMainThread<qint64>(
        &context, [root] { return plainSize(root); }, [&total](const qint64 &bytes) { total = bytes; });
    QElapsedTimer waited;
    waited.start();
    while (!total && waited.elapsed() < kMeasureTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return total.value_or(0);
}

constexpr double kMostAgainstPlain = 1.25;

struct Figures
{
    std::vector<double> ourMeasure, ourClear, plainMeasure, plainClear, measureRatios, clearRatios;
};

// Times `ours` and `plain` one after the other, `plainFirst` saying which goes first, and keeps both and their ratio.
void timePair(bool plainFirst, const std::function<void()> &ours, const std::function<void()> &plain,
              std::vector<double> &ourTimes, std::vector<double> &plainTimes, std::vector<double> &ratios)
{
    const double plainBefore = plainFirst ? timed(plain) : 0;
    const double ourMs = timed(ours);
    const double plainMs = plainFirst ? plainBefore : timed(plain);
    ourTimes.push_back(ourMs);
    plainTimes.push_back(plainMs);
    ratios.push_back(ourMs / plainMs);
}

void printPair(QTextStream &out, const QString &what, const std::vector<double> &ours, const QString &plainName,
               const std::vector<double> &plain, const std::vector<double> &ratios)
{
    out << QStringLiteral("%1: %2 ms   %3: %4 ms   ratio %5x (run by run %6 to %7)\n")
               .arg(what)
               .arg(bench::median(ours), 0, 'f', 2)
               .arg(plainName)
               .arg(bench::median(plain), 0, 'f', 2)
               .arg(bench::median(ratios), 0, 'f', 2)
               .arg(bench::percentile(ratios, 0), 0, 'f', 2)
               .arg(bench::percentile(ratios, 1), 0, 'f', 2);
}

// Until the label shows the figure, which the screen's walk hands back to the main thread (a walk that never
// answers leaves the label empty, and the run is then reported as incomplete).
void measureAsSettingsDoes(SettingViewController &settings, const QString &folder)
{
    settings.cacheLabel->setText(QString());
    settings.getCacheSizeAtPath(folder);
    QElapsedTimer waited;
    waited.start();
    while (settings.cacheLabel->text().isEmpty() && waited.elapsed() < kMeasureTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

} // namespace

int main(int argc, char *argv[])
{
    bench::runOffscreenQuietly();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    auto settings = std::make_shared<SettingViewController>();
    settings->view(); // loads the screen with its label
    Figures figures;
    for (int run = 0; run < kRuns; ++run) {
        QTemporaryDir ours;
        QTemporaryDir plain;
        if (!makeTree(ours.path()) || !makeTree(plain.path())) {
            out << "could not write the trees\n";
            return 1;
        }
        const bool plainFirst = run % 2 == 1;
        qint64 plainBytes = 0;
        timePair(
            plainFirst, [&] { measureAsSettingsDoes(*settings, ours.path()); },
            [&] { plainBytes = plainSizeOffMainThread(plain.path()); }, figures.ourMeasure, figures.plainMeasure,
            figures.measureRatios);
        timePair(
            plainFirst, [&] { kit::removeContents(ours.path()); }, [&] { QDir(plain.path()).removeRecursively(); },
            figures.ourClear, figures.plainClear, figures.clearRatios);
        if (settings->cacheLabel->text().isEmpty() || !QDir(ours.path()).isEmpty()
            || plainBytes < qint64(kFolders) * kFilesPerFolder * kFileBytes) {
            out << "a run did not measure or clear the whole tree\n";
            return 1;
        }
    }
    out << QStringLiteral("cache folder of %1 files of %2 bytes in %3 folders (median of %4 runs)\n")
               .arg(kFolders * kFilesPerFolder)
               .arg(kFileBytes)
               .arg(kFolders)
               .arg(kRuns);
    printPair(out, QStringLiteral("settings' measure (label %1)").arg(settings->cacheLabel->text()), figures.ourMeasure,
              QStringLiteral("plain QFileInfo walk"), figures.plainMeasure, figures.measureRatios);
    printPair(out, QStringLiteral("settings' clearing"), figures.ourClear,
              QStringLiteral("plain QDir::removeRecursively"), figures.plainClear, figures.clearRatios);
    out.flush();
    bench::goalAtMost(QStringLiteral("measuring the cache folder against a plain walk"),
                      bench::median(figures.measureRatios), kMostAgainstPlain, QStringLiteral("x"));
    bench::goalAtMost(QStringLiteral("clearing the cache folder against QDir::removeRecursively"),
                      bench::median(figures.clearRatios), kMostAgainstPlain, QStringLiteral("x"));
    return 0;
}
