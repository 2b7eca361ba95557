// The dedicated-line list filled page by page to 1,000 rows through load-more against the in-process
// stand-in: the time of each page from the moment the stand-in answers to the rows painted at the end of
// the list (median and worst), and the resident memory after 1,000 rows against after 10. Beside it, the
// same pages through the same service call into a plain QListView over a QStandardItemModel whose items hold the
// fields a line row keeps, one role each. Each list runs
// in a child process of its own; the parent prints both side by side. Both times include the loopback
// transfer and the decoding of the reply, which the two lists share; their difference is the list's own cost.
// Goals: at most 5 ms a page and no slower than the baseline; 1,000 rows within 10 % of the memory of 10, and
// growing by no more than the baseline's.
#include "BenchFigures.h"
#include "BenchSetup.h"
#include "PageFill.h"
#include "api/AppLineService.h"
#include "app/AppScenes.h"
#include "harness/Harness.h"
#include "kit/views/RefreshFooter.h"
#include "kit/views/TableView.h"
#include "market/ZhuanxianViewController.h"
#include "net/ReplyEnvelope.h"
#include "standin/Server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QProcess>
#include <QStandardItemModel>
#include <QTextStream>

namespace {

constexpr int kRows = 1000;
constexpr int kPageRows = 10;
const QString kList = QStringLiteral("app_line/io_line_list");
// What a line row keeps (the texts it shows, the keys its detail and call take): the plain list holds them too,
// one role each, beside the text it shows.
const QStringList kKeptFields = {"line_id",
                                 "cust_logo",
                                 "cust_name",
                                 "concern_count",
                                 "custom_province",
                                 "custom_city",
                                 "custom_country",
                                 "receiver_province",
                                 "receiver_city",
                                 "receiver_country",
                                 "cust_regadd",
                                 "cust_tel",
                                 "cert"};

// The seeded stand-in, answering every page with the seeded first page (ten real lines), so that the list
// can grow to any length.
class Service
{
public:
    Service()
    {
        bench::serveDemo(m_server);
        QVariant page;
        api::app_line::io_line_list({}, [&page](const ReplyEnvelope &reply) { page = reply.result(); }, {});
        harness::waitFor([&page] { return page.isValid(); }, 10000);
        m_server.scriptReply(kList,
                             standin::ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", page}}).always());
        QObject::connect(&m_server, &standin::Server::requestReceived, [this] { m_answered.start(); });
    }
    // Restarted when a request reaches the stand-in, which answers it at once.
    QElapsedTimer m_answered;

private:
    standin::Server m_server;
};

struct Figures
{
    long rssAt10 = 0, rssAtEnd = 0, rows = 0;
    double medianMs = 0, worstMs = 0;

    void print(QTextStream &out) const
    {
        out << rows << ' ' << rssAt10 << ' ' << rssAtEnd << ' ' << medianMs << ' ' << worstMs << '\n';
    }
};

template<typename Ask, typename Count, typename Show>
Figures fill(Service &service, Ask ask, Count count, Show show)
{
    Figures figures;
    const std::vector<double> pageMs = bench::fillPages(kRows, service.m_answered, ask, count, show, [&] {
        if (count() == kPageRows)
            figures.rssAt10 = bench::residentKb();
    });
    figures.rows = count();
    figures.rssAtEnd = bench::residentKb();
    figures.medianMs = bench::percentile(pageMs, 0.5);
    figures.worstMs = bench::percentile(pageMs, 1.0);
    return figures;
}

int runKitList()
{
    registerAppScenes();
    Service service;
    auto screen = std::make_shared<ZhuanxianViewController>();
    harness::TestWindow window(screen);
    bool first = true;
    const Figures figures = fill(
        service,
        [&] {
            if (!first)
                screen->tableview()->refreshFooter()->beginRefreshing();
            first = false;
        },
        [&] { return int(screen->dataArray().size()); },
        [&] {
            kit::TableView *table = screen->tableview();
            table->setContentOffset(table->maximumContentOffset());
            table->repaint();
        });
    QTextStream out(stdout);
    figures.print(out);
    return 0;
}

int runPlainList()
{
    Service service;
    QStandardItemModel model;
    QListView view;
    view.setModel(&model);
    view.resize(414, 736);
    view.setUniformItemSizes(true);
    view.show();
    int page = 0;
    QString cursor;
    const Figures figures = fill(
        service,
        [&] {
            api::app_line::io_line_list({.page = {++page, cursor}},
                                        [&](const ReplyEnvelope &reply) {
                                            for (const QVariant &element : reply.resultList()) {
                                                const QVariantMap row = element.toMap();
                                                auto *item = new QStandardItem(row.value("cust_name").toString() + u'\n'
                                                                               + row.value("custom_city").toString()
                                                                               + QStringLiteral(" → ")
                                                                               + row.value("receiver_city").toString());
                                                for (int i = 0; i < int(kKeptFields.size()); ++i)
                                                    item->setData(row.value(kKeptFields.at(i)), Qt::UserRole + i);
                                                model.appendRow(item);
                                                cursor = row.value("line_id").toString();
                                            }
                                        },
                                        {});
        },
        [&] { return model.rowCount(); },
        [&] {
            view.scrollToBottom();
            view.viewport()->repaint();
        });
    QTextStream out(stdout);
    figures.print(out);
    return 0;
}

Figures runChild(const QString &which)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {which});
    child.waitForFinished(600000);
    QTextStream in(child.readAllStandardOutput());
    Figures f;
    in >> f.rows >> f.rssAt10 >> f.rssAtEnd >> f.medianMs >> f.worstMs;
    return f;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::runOffscreenQuietly();
    QApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--kit")))
        return runKitList();
    if (app.arguments().contains(QStringLiteral("--plain")))
        return runPlainList();

    const Figures kit = runChild(QStringLiteral("--kit"));
    const Figures plain = runChild(QStringLiteral("--plain"));
    QTextStream out(stdout);
    const auto print = [&out](const char *name, const Figures &f) {
        const double ratio = f.rssAt10 > 0 ? double(f.rssAtEnd) / double(f.rssAt10) : 0;
        out << QStringLiteral("%1 %2 rows: page median %3 ms, worst %4 ms; resident %5 KiB at 10 rows, %6 KiB at "
                              "the end (ratio %7)\n")
                   .arg(QLatin1String(name), -22)
                   .arg(f.rows)
                   .arg(f.medianMs, 0, 'f', 3)
                   .arg(f.worstMs, 0, 'f', 3)
                   .arg(f.rssAt10)
                   .arg(f.rssAtEnd)
                   .arg(ratio, 0, 'f', 3);
    };
    print("line list (kit table)", kit);
    print("QListView baseline", plain);
    if (kit.rows < kRows || plain.rows < kRows) {
        out << "a child run failed\n";
        return 1;
    }
    const double ratio = double(kit.rssAtEnd) / double(kit.rssAt10);
    out.flush();
    bench::goalAtMost(QStringLiteral("page time"), kit.medianMs, 5.0, QStringLiteral(" ms"), 3);
    bench::goal(QStringLiteral("page time against QListView"), kit.medianMs <= plain.medianMs,
                QStringLiteral("%1 ms").arg(kit.medianMs, 0, 'f', 3),
                QStringLiteral("%1 ms").arg(plain.medianMs, 0, 'f', 3));
    bench::goalAtMost(QStringLiteral("memory 1000/10 rows"), ratio, 1.10, QString(), 3);
    bench::goal(QStringLiteral("memory growth against QListView"),
                kit.rssAtEnd - kit.rssAt10 <= plain.rssAtEnd - plain.rssAt10,
                QStringLiteral("%1 KiB").arg(kit.rssAtEnd - kit.rssAt10),
                QStringLiteral("%1 KiB").arg(plain.rssAtEnd - plain.rssAt10));
    return 0;
}
