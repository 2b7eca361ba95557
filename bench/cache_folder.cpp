// Measuring and clearing a cache folder of 10,000 small files in 100 folders, as the settings screen does on
// the main thread (the screen's own measure, which writes its label, and the kit's emptying that follows no
// link), beside a plain walk that adds QFileInfo sizes and QDir::removeRecursively on the same tree, in one
// run. Each is timed on a fresh tree several times and the median kept. Goal: 250 ms or less each.
#include "BenchFigures.h"
#include "BenchSetup.h"
#include "common/CustomLabel.h"
#include "kit/core/FolderContents.h"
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

constexpr int kRuns = 5;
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

struct Figures
{
    std::vector<double> ourMeasure, ourClear, plainMeasure, plainClear;
};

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
        figures.ourMeasure.push_back(timed([&] { settings->getCacheSizeAtPath(ours.path()); }));
        figures.ourClear.push_back(timed([&] { kit::removeContents(ours.path()); }));
        qint64 plainBytes = 0;
        figures.plainMeasure.push_back(timed([&] { plainBytes = plainSize(plain.path()); }));
        figures.plainClear.push_back(timed([&] { QDir(plain.path()).removeRecursively(); }));
        if (!QDir(ours.path()).isEmpty() || plainBytes < qint64(kFolders) * kFilesPerFolder * kFileBytes) {
            out << "a run did not measure or clear the whole tree\n";
            return 1;
        }
    }
    out << QStringLiteral("cache folder of %1 files of %2 bytes in %3 folders (median of %4 runs)\n")
               .arg(kFolders * kFilesPerFolder)
               .arg(kFileBytes)
               .arg(kFolders)
               .arg(kRuns);
    out << QStringLiteral("settings' measure: %1 ms (label %2)   plain QFileInfo walk: %3 ms   (goal <= 250 ms)\n")
               .arg(bench::median(figures.ourMeasure), 0, 'f', 2)
               .arg(settings->cacheLabel->text())
               .arg(bench::median(figures.plainMeasure), 0, 'f', 2);
    out << QStringLiteral("settings' clearing: %1 ms   plain QDir::removeRecursively: %2 ms   (goal <= 250 ms)\n")
               .arg(bench::median(figures.ourClear), 0, 'f', 2)
               .arg(bench::median(figures.plainClear), 0, 'f', 2);
    out.flush();
    bench::goalAtMost(QStringLiteral("measuring the cache folder"), bench::median(figures.ourMeasure), 250,
                      QStringLiteral(" ms"));
    bench::goalAtMost(QStringLiteral("clearing the cache folder"), bench::median(figures.ourClear), 250,
                      QStringLiteral(" ms"));
    return 0;
}
