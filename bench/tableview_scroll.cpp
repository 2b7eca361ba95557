// A table of two-label cells, 10 rows against 10,000 rows: resident memory after scrolling the
// whole list, and the time of one scroll step (move + repaint). Each size runs in a child
// process of its own so that neither inherits the other's heap; the parent prints the ratio.
// Goals: the long list within 10 % of the short one's memory, a step of at most 2 ms median.
#include "BenchFigures.h"
#include "BenchSetup.h"
#include "kit/views/Label.h"
#include "kit/views/TableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>

using namespace kit;

namespace {

constexpr int kRowHeight = 60;
constexpr int kStep = 7; // points per step, about one frame of a brisk drag
constexpr int kTimedSteps = 3000;

class TwoLabelCell : public TableViewCell
{
public:
    TwoLabelCell() : title(new Label(this)), detail(new Label(this))
    {
        title->setGeometry(15, 8, 380, 22);
        detail->setGeometry(15, 32, 380, 20);
    }
    Label *title;
    Label *detail;
};

class Rows : public TableViewDataSource
{
public:
    explicit Rows(int count) : m_count(count) {}
    int numberOfRowsInSection(TableView *, int) override { return m_count; }
    TableViewCell *cellForRowAtIndexPath(TableView *table, const IndexPath &ip) override
    {
        auto *cell = static_cast<TwoLabelCell *>(table->dequeueReusableCellWithIdentifier(QStringLiteral("two")));
        cell->title->setText(QStringLiteral("货源 %1 杭州市 → 上海市").arg(ip.row));
        cell->detail->setText(QStringLiteral("整车 9.6米 · 32吨 · 明天装货"));
        return cell;
    }

private:
    int m_count;
};

int runChild(int rows)
{
    Rows data(rows);
    TableView table;
    table.resize(414, 736);
    table.setRowHeight(kRowHeight);
    table.registerClass<TwoLabelCell>(QStringLiteral("two"));
    table.setDataSource(&data);
    table.show();
    table.reloadData();
    QCoreApplication::processEvents();

    // Timed: steps of a drag over the first screens. Then the rest of the list in long jumps, so
    // that every row has been shown once before the memory is read. Both sizes paint as often.
    std::vector<double> stepsMs;
    QElapsedTimer timer;
    for (int step = 0; step < kTimedSteps; ++step) {
        timer.start();
        table.setContentOffset(QPointF(0, qMin<qreal>(step * kStep, table.maximumContentOffset().y())));
        table.repaint();
        if (table.maximumContentOffset().y() > 0)
            stepsMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // Each jump is one frame of the event loop, as a real glide would be.
    for (qreal y = 0; y < table.maximumContentOffset().y(); y += table.height() / 2.0) {
        table.setContentOffset(QPointF(0, y));
        QCoreApplication::processEvents();
    }
    const long rss = bench::residentKb();
    QTextStream(stdout) << rows << ' ' << rss << ' ' << stepsMs.size() << ' ' << bench::percentile(stepsMs, 0.5) << ' '
                        << bench::percentile(stepsMs, 0.95) << ' ' << table.findChildren<TableViewCell *>().size()
                        << '\n';
    return 0;
}

struct Figures
{
    long rows = 0, rssKb = 0, steps = 0, cells = 0;
    double medianMs = 0, p95Ms = 0;
};

Figures runSize(int rows)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--rows"), QString::number(rows)});
    child.waitForFinished(600000);
    QTextStream in(child.readAllStandardOutput());
    Figures f;
    in >> f.rows >> f.rssKb >> f.steps >> f.medianMs >> f.p95Ms >> f.cells;
    return f;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::runOffscreenQuietly();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype rowsAt = args.indexOf(QStringLiteral("--rows"));
    if (rowsAt >= 0)
        return runChild(args.value(rowsAt + 1).toInt());

    const Figures small = runSize(10);
    const Figures large = runSize(10000);
    QTextStream out(stdout);
    auto print = [&out](const Figures &f) {
        out << QStringLiteral("%1 rows: resident %2 KiB, %3 cell widgets, %4 scroll steps")
                   .arg(f.rows)
                   .arg(f.rssKb)
                   .arg(f.cells)
                   .arg(f.steps);
        if (f.steps > 0)
            out << QStringLiteral(", step median %1 ms, p95 %2 ms").arg(f.medianMs, 0, 'f', 3).arg(f.p95Ms, 0, 'f', 3);
        out << '\n';
    };
    print(small);
    print(large);
    if (small.rssKb <= 0 || large.rssKb <= 0) {
        out << "a child run failed\n";
        return 1;
    }
    const double ratio = double(large.rssKb) / double(small.rssKb);
    out.flush();
    bench::goalAtMost(QStringLiteral("memory 10000/10 rows"), ratio, 1.10, QString(), 3);
    bench::goalAtMost(QStringLiteral("scroll step median"), large.medianMs, 2.0, QStringLiteral(" ms"), 3);
    return 0;
}
