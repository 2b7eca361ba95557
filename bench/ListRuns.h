#pragma once
// What the list benchmarks share: a list's figures (pages and scroll steps), a scroll timed step by step, and
// each list run in a child process of its own (the same executable, with the child's arguments), whose one
// line of figures the parent reads back.
#include "BenchFigures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>

#include <vector>

namespace bench {

struct ListFigures
{
    long rows = 0;
    double pageMedianMs = 0, pageWorstMs = 0, stepMedianMs = 0, stepP95Ms = 0;
};

inline ListFigures listFigures(long rows, const std::vector<double> &pageMs, const std::vector<double> &stepMs)
{
    return {rows, median(pageMs), percentile(pageMs, 1.0), median(stepMs), percentile(stepMs, 0.95)};
}

// `steps` steps of a drag, step n to `offsetOf(n)`, each moved and painted at once.
template<typename OffsetOf, typename Move, typename Paint>
std::vector<double> timedScroll(int steps, OffsetOf offsetOf, Move move, Paint paint)
{
    std::vector<double> stepMs;
    QElapsedTimer timer;
    for (int step = 0; step < steps; ++step) {
        timer.start();
        move(offsetOf(step));
        paint();
        stepMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return stepMs;
}

// The child's answer: its figures on one line of standard output.
inline void writeListFigures(const ListFigures &f)
{
    QTextStream(stdout) << f.rows << ' ' << f.pageMedianMs << ' ' << f.pageWorstMs << ' ' << f.stepMedianMs << ' '
                        << f.stepP95Ms << '\n';
}

inline ListFigures childListFigures(const QStringList &args)
{
    QProcess child;
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), args);
    child.waitForFinished(600000);
    QTextStream in(child.readAllStandardOutput());
    ListFigures f;
    in >> f.rows >> f.pageMedianMs >> f.pageWorstMs >> f.stepMedianMs >> f.stepP95Ms;
    return f;
}

// "<name> <rows> <what>: page median …, worst …[; scroll step median …, p95 …]"
inline void printListFigures(QTextStream &out, const QString &name, const QString &what, const ListFigures &f)
{
    out << QStringLiteral("%1 %2 %3: page median %4 ms, worst %5 ms")
               .arg(name, -22)
               .arg(f.rows)
               .arg(what)
               .arg(f.pageMedianMs, 0, 'f', 3)
               .arg(f.pageWorstMs, 0, 'f', 3);
    if (f.stepP95Ms > 0)
        out << QStringLiteral("; scroll step median %1 ms, p95 %2 ms")
                   .arg(f.stepMedianMs, 0, 'f', 3)
                   .arg(f.stepP95Ms, 0, 'f', 3);
    out << '\n';
}

} // namespace bench
