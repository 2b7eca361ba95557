// The market lists with their real rows: the goods and vehicle markets and the waybill tab's list, filled page
// by page through load-more against the in-process stand-in, then scrolled. Each page is timed from the moment
// the stand-in answers to the rows painted at the end of the list; each scroll step (move + repaint) over the
// filled list. Beside each, a plain QListView over a QStandardItemModel fed the same reply through the same
// service call, timed the same way. The stand-in answers every page with one real page of its demo data, so
// the lists grow to any length. Each list and each baseline runs in a child process of its own.
// Goals, per list: a page at most 5 ms at the median and no slower than the plain list; goods and vehicles: a
// scroll step at most 2 ms at the 95th percentile; vehicles: that at most 1.5 times the goods rows' in the same run.
#include "BenchSetup.h"
#include "ListRuns.h"
#include "PageFill.h"
#include "api/ServicePost.h"
#include "app/AppScenes.h"
#include "harness/Harness.h"
#include "harness/Login.h"
#include "harness/PositionDoubles.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/Storyboard.h"
#include "kit/views/RefreshFooter.h"
#include "kit/views/TableView.h"
#include "market/CheyuanViewController.h"
#include "market/HuoyuanViewController.h"
#include "net/ReplyEnvelope.h"
#include "standin/Server.h"
#include "waybill/DaiyunshuViewController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTextStream>

namespace {

constexpr int kRows = 300;
constexpr int kScrollSteps = 3000;
constexpr int kStep = 7; // points per step, about one frame of a brisk drag

// One list: its service action, the body a first page is asked with, and the fields the plain list shows.
struct ListCase
{
    QString name;
    QString action;
    QVariantMap firstPage;
    QStringList shown;
    bool scrolled;
};

QList<ListCase> listCases()
{
    return {{QStringLiteral("goods"),
             QStringLiteral("app_waybill/io_waybill_list"),
             {{"page", "1"}},
             {"custom_city", "receiver_city", "goods_name", "goods_weight"},
             true},
            {QStringLiteral("vehicle"),
             QStringLiteral("app_carbill/io_carbill_list"),
             {{"page", "1"}},
             {"car_driver", "car_no", "car_type", "car_length", "car_city"},
             true},
            {QStringLiteral("waybill"),
             QStringLiteral("app_bill/get_ts_order_main_list"),
             {{"user_no", harness::kDemoDriver.userNo},
              {"user_type", "1"},
              {"status", "待接收"},
              {"pagesize", "10"},
              {"page", "1"}},
             {"order_no", "custom_city", "receiver_city", "goods_name"},
             false}};
}

// The seeded stand-in answering every page of the list with its real first page.
class Service
{
public:
    explicit Service(const ListCase &list)
    {
        bench::serveDemo(m_server);
        harness::logIn();
        QVariant page;
        api::post(list.action, list.firstPage, [&page](const ReplyEnvelope &reply) { page = reply.result(); }, {});
        harness::waitFor([&page] { return page.isValid(); }, 10000);
        m_pageRows = int(page.toList().size());
        m_server.scriptReply(list.action,
                             standin::ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", page}}).always());
        QObject::connect(&m_server, &standin::Server::requestReceived, [this] { m_answered.start(); });
    }
    int pageRows() const { return m_pageRows; }
    // Restarted when a request reaches the stand-in, which answers it at once.
    QElapsedTimer m_answered;

private:
    standin::Server m_server;
    int m_pageRows = 0;
};

template<typename Ask, typename Count, typename Show>
std::vector<double> fill(Service &service, Ask ask, Count count, Show show)
{
    return bench::fillPages(kRows, service.m_answered, ask, count, show, [] {});
}

// A drag from the top, kStep points a step.
int dragFromTop(int step) { return step * kStep; }

std::shared_ptr<kit::ViewController> makeScreen(const QString &name)
{
    if (name == QLatin1String("goods"))
        return kit::Storyboard::instantiateAs<HuoyuanViewController>(QStringLiteral("Main"),
                                                                     QStringLiteral("HuoyuanViewController"));
    if (name == QLatin1String("vehicle"))
        return kit::Storyboard::instantiateAs<CheyuanViewController>(QStringLiteral("Main"),
                                                                     QStringLiteral("CheyuanViewController"));
    auto waybills = std::make_shared<DaiyunshuViewController>();
    waybills->setTitleStr(QStringLiteral("待运输"));
    return waybills;
}

// Out of line, so that callgrind can count the steps alone (--toggle-collect='*scrollTable*').
Q_NEVER_INLINE std::vector<double> scrollTable(kit::TableView *table)
{
    return bench::timedScroll(
        kScrollSteps, dragFromTop,
        [&](int y) { table->setContentOffset(QPointF(0, qMin<qreal>(y, table->maximumContentOffset().y()))); },
        [&] { table->repaint(); });
}

template<class Screen>
bench::ListFigures runScreen(Service &service, const std::shared_ptr<Screen> &screen, bool scrolled)
{
    auto navigation = std::make_shared<kit::NavigationController>(screen);
    harness::TestWindow window(navigation);
    kit::TableView *table = screen->tableview();
    const auto count = [&] { return int(screen->dataArray().size()); };
    bool first = true;
    const std::vector<double> pageMs = fill(
        service,
        [&] {
            if (!first)
                table->refreshFooter()->beginRefreshing();
            first = false;
        },
        count,
        [&] {
            table->setContentOffset(table->maximumContentOffset());
            table->repaint();
        });
    std::vector<double> stepMs;
    if (scrolled)
        stepMs = scrollTable(table);
    return bench::listFigures(count(), pageMs, stepMs);
}

bench::ListFigures runKitList(const ListCase &list)
{
    Service service(list);
    if (list.name == QLatin1String("goods"))
        return runScreen(service, std::static_pointer_cast<HuoyuanViewController>(makeScreen(list.name)),
                         list.scrolled);
    if (list.name == QLatin1String("vehicle"))
        return runScreen(service, std::static_pointer_cast<CheyuanViewController>(makeScreen(list.name)),
                         list.scrolled);
    return runScreen(service, std::static_pointer_cast<DaiyunshuViewController>(makeScreen(list.name)), list.scrolled);
}

bench::ListFigures runPlainList(const ListCase &list)
{
    Service service(list);
    QStandardItemModel model;
    QListView view;
    view.setModel(&model);
    view.resize(414, 736);
    view.setUniformItemSizes(true);
    view.show();
    int page = 0;
    const std::vector<double> pageMs = fill(
        service,
        [&] {
            QVariantMap body = list.firstPage;
            body.insert(QStringLiteral("page"), QString::number(++page));
            api::post(list.action, body,
                      [&](const ReplyEnvelope &reply) {
                          for (const QVariant &element : reply.resultList()) {
                              const QVariantMap row = element.toMap();
                              QStringList texts;
                              for (const QString &field : list.shown)
                                  texts << row.value(field).toString();
                              model.appendRow(new QStandardItem(texts.join(u'\n')));
                          }
                      },
                      {});
        },
        [&] { return model.rowCount(); },
        [&] {
            view.scrollToBottom();
            view.viewport()->repaint();
        });
    std::vector<double> stepMs;
    if (list.scrolled) {
        view.scrollToTop();
        stepMs = bench::timedScroll(
            kScrollSteps, dragFromTop,
            [&](int y) { view.verticalScrollBar()->setValue(qMin(y, view.verticalScrollBar()->maximum())); },
            [&] { view.viewport()->repaint(); });
    }
    return bench::listFigures(model.rowCount(), pageMs, stepMs);
}

int runChild(const QStringList &args)
{
    const QString name = args.value(args.indexOf(QStringLiteral("--list")) + 1);
    for (const ListCase &list : listCases()) {
        if (list.name != name)
            continue;
        registerAppScenes();
        harness::PositionDoubles doubles;
        doubles.install();
        bench::writeListFigures(args.contains(QStringLiteral("--plain")) ? runPlainList(list) : runKitList(list));
        return 0;
    }
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::runOffscreenQuietly();
    QApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--list")))
        return runChild(app.arguments());

    QTextStream out(stdout);
    struct Result
    {
        ListCase list;
        bench::ListFigures kit, plain;
    };
    QList<Result> results;
    for (const ListCase &list : listCases()) {
        const QStringList child{QStringLiteral("--list"), list.name};
        results.append({list, bench::childListFigures(child),
                        bench::childListFigures(child + QStringList{QStringLiteral("--plain")})});
        bench::printListFigures(out, list.name + QStringLiteral(" list"), QStringLiteral("rows"),
                                results.constLast().kit);
        bench::printListFigures(out, list.name + QStringLiteral(" QListView"), QStringLiteral("rows"),
                                results.constLast().plain);
        out.flush();
    }
    bool complete = true;
    const auto stepP95Of = [&results](const QString &name) {
        for (const Result &result : std::as_const(results))
            if (result.list.name == name)
                return result.kit.stepP95Ms;
        return 0.0;
    };
    for (const auto &[list, kit, plain] : std::as_const(results)) {
        if (kit.rows < kRows || plain.rows < kRows) {
            out << list.name << ": a child run did not fill its list\n";
            out.flush();
            complete = false;
            continue;
        }
        bench::goalAtMost(list.name + QStringLiteral(" page"), kit.pageMedianMs, 5.0, QStringLiteral(" ms"), 3);
        bench::goal(list.name + QStringLiteral(" page against QListView"), kit.pageMedianMs <= plain.pageMedianMs,
                    QStringLiteral("%1 ms").arg(kit.pageMedianMs, 0, 'f', 3),
                    QStringLiteral("%1 ms").arg(plain.pageMedianMs, 0, 'f', 3));
        if (list.scrolled)
            bench::goalAtMost(list.name + QStringLiteral(" scroll step p95"), kit.stepP95Ms, 2.0, QStringLiteral(" ms"),
                              3);
        if (list.name == QLatin1String("vehicle"))
            bench::goalAtMost(QStringLiteral("vehicle scroll step p95 against the goods rows'"), kit.stepP95Ms,
                              1.5 * stepP95Of(QStringLiteral("goods")), QStringLiteral(" ms"), 3);
    }
    return complete ? 0 : 1;
}
