#pragma once
// What every benchmark shares: medians and percentiles of samples, the resident memory, and the closing line
// of each goal (a stream of the caller's is flushed before), "goal <what>: met (<figure> vs <goal>)" or "goal <what>:
// NOT met (<figure> vs <goal>)", and the heap in use.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace bench {

inline double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[size_t(p * double(values.size() - 1) + 0.5)];
}

inline double median(std::vector<double> values) { return percentile(std::move(values), 0.5); }

inline long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// The heap in use as malloc counts it. Each thread's cache of freed chunks counts as in use, so with the caches on
// the figure moves by tens of kilobytes with whatever they happen to hold: a benchmark reading it calls
// runWithoutThreadCaches first.
inline long heapInUse() { return long(mallinfo2().uordblks); }

// Starts this benchmark again with malloc's thread caches off, unless they already are. First thing in main; if the
// new start fails, the benchmark goes on with the caches on.
inline void runWithoutThreadCaches(char *argv[])
{
    const QByteArray off = "glibc.malloc.tcache_count=0";
    const QByteArray tunables = qgetenv("GLIBC_TUNABLES");
    if (tunables.contains(off))
        return;
    setenv("GLIBC_TUNABLES", (tunables.isEmpty() ? off : tunables + ':' + off).constData(), 1);
    execv("/proc/self/exe", argv);
}

// Prints the goal's line and answers whether it was met.
inline bool goal(const QString &what, bool met, const QString &figure, const QString &target)
{
    const QString line = QStringLiteral("goal %1: %2 (%3 vs %4)\n")
                             .arg(what, met ? QStringLiteral("met") : QStringLiteral("NOT met"), figure, target);
    std::fputs(line.toUtf8().constData(), stdout);
    std::fflush(stdout);
    return met;
}

// A figure at most `limit`, both in `unit` with `decimals` places.
inline bool goalAtMost(const QString &what, double figure, double limit, const QString &unit, int decimals = 2)
{
    return goal(what, figure <= limit, QString::number(figure, 'f', decimals) + unit,
                QStringLiteral("<= ") + QString::number(limit, 'f', decimals) + unit);
}

} // namespace bench
