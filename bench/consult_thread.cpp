// A consultation thread pulled down page by page to 1,000 messages of mixed lengths against the in-process
// stand-in, then scrolled from top to bottom. Each older page is timed from the moment the stand-in answers to
// its rows painted at the top of the thread; each scroll step (move + repaint) over the whole thread. Every
// page brings texts of its own, so no bubble's height is known before its page arrives. Beside it, a plain
// QListView with word wrap over a QStandardItemModel, fed the same replies through the same service call and
// growing upward the same way. Each runs in a child process of its own.
// Goals: a page at most 5 ms at the median; a scroll step at most 2 ms at the 95th percentile.
#include "BenchSetup.h"
#include "ListRuns.h"
#include "PageFill.h"
#include "api/ServicePost.h"
#include "app/AppScenes.h"
#include "harness/Harness.h"
#include "harness/Login.h"
#include "kit/controllers/NavigationController.h"
#include "kit/views/RefreshHeader.h"
#include "kit/views/TableView.h"
#include "messages/ConsultDetailViewController.h"
#include "net/ReplyEnvelope.h"
#include "standin/Server.h"

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTextStream>

namespace {

constexpr int kMessages = 1000;
constexpr int kPageSize = 10;
constexpr int kScrollSteps = 3000;
const QString kAction = QStringLiteral("app_message/get_consult_detail");
const QString kThread = QStringLiteral("ZX0001");

// Message `n`'s text: from a few characters to several lines, different for every message.
QString messageText(int n)
{
    static const QString words = QStringLiteral("货物已装车预计明天下午到达请注意查收运费按约定结算谢谢");
    const int length = 4 + (n * 37) % 120;
    QString text = QStringLiteral("%1 ").arg(n);
    for (int i = 0; text.size() < length; ++i)
        text += words.at((n + i) % words.size());
    return text;
}

QVariantMap pageReply(int page)
{
    QVariantList messages;
    for (int i = 0; i < kPageSize; ++i) {
        const int n = (page - 1) * kPageSize + i;
        messages << QVariantMap{{"consult_at", QString::number(1765700000 - n * 60)},
                                {"consult_bill", kThread},
                                {"consult_content", messageText(n)},
                                {"consult_remark", QString()},
                                {"consult_type", n % 3 == 0 ? QStringLiteral("竞价") : QStringLiteral("回复")}};
    }
    const QVariantMap goods{{"order_no", QStringLiteral("HY0001")},
                            {"custom_tel", QStringLiteral("13900000002")},
                            {"custom_address", QStringLiteral("陕西省西安市")},
                            {"receiver_address", QStringLiteral("甘肃省兰州市")},
                            {"created_at", QStringLiteral("1765600000")}};
    return {{"code", 1}, {"result", QVariantMap{{"goods_detail", QVariantList{goods}}, {"list", messages}}}};
}

// A scroll's offsets from the top to `height`, across the whole thread in the benchmark's steps.
auto throughoutOf(qreal height)
{
    return [height](int step) { return height * step / kScrollSteps; };
}

// The seeded stand-in, answering the thread's pages one after another with the replies queued for them.
class Service
{
public:
    Service()
    {
        bench::serveDemo(m_server);
        harness::logIn();
        QObject::connect(&m_server, &standin::Server::requestReceived, [this] { m_answered.start(); });
    }
    // Queues the reply the next page request gets.
    void queuePage(int page) { m_server.scriptReply(kAction, standin::ScriptedReply::envelope(pageReply(page))); }
    // Restarted when a request reaches the stand-in, which answers it at once.
    QElapsedTimer m_answered;

private:
    standin::Server m_server;
};

bench::ListFigures runThread()
{
    Service service;
    auto thread = std::make_shared<ConsultDetailViewController>();
    thread->setConsult_bill(kThread);
    auto navigation = std::make_shared<kit::NavigationController>(thread);
    service.queuePage(1);
    harness::TestWindow window(navigation);
    kit::TableView *table = thread->tableview();
    const auto count = [&] { return int(thread->dataArray().size()); };
    // The newest page is asked by the screen itself as it loads.
    harness::waitFor([&] { return count() > 0; }, 10000);
    int page = 1;
    const std::vector<double> pageMs = bench::fillPages(
        kMessages, service.m_answered,
        [&] {
            service.queuePage(++page);
            table->refreshHeader()->beginRefreshing();
        },
        count,
        [&] {
            table->setContentOffset(table->minimumContentOffset());
            table->repaint();
        },
        [] {});
    const std::vector<double> stepMs = bench::timedScroll(
        kScrollSteps, throughoutOf(table->maximumContentOffset().y()),
        [&](qreal y) { table->setContentOffset(QPointF(0, y)); }, [&] { table->repaint(); });
    return bench::listFigures(count(), pageMs, stepMs);
}

bench::ListFigures runPlainList()
{
    Service service;
    QStandardItemModel model;
    QListView view;
    view.setModel(&model);
    view.setWordWrap(true);
    view.resize(414, 736);
    view.show();
    int page = 0;
    const std::vector<double> pageMs = bench::fillPages(
        kMessages, service.m_answered,
        [&] {
            service.queuePage(++page);
            api::post(
                kAction, {{"page", QString::number(page)}},
                [&](const ReplyEnvelope &reply) {
                    for (const QVariant &element : reply.resultMap().value(QStringLiteral("list")).toList())
                        model.insertRow(
                            0, new QStandardItem(element.toMap().value(QStringLiteral("consult_content")).toString()));
                },
                {});
        },
        [&] { return model.rowCount(); },
        [&] {
            view.scrollToTop();
            view.viewport()->repaint();
        },
        [] {});
    QScrollBar *bar = view.verticalScrollBar();
    const std::vector<double> stepMs = bench::timedScroll(
        kScrollSteps, throughoutOf(bar->maximum()), [&](qreal y) { bar->setValue(int(y)); },
        [&] { view.viewport()->repaint(); });
    return bench::listFigures(model.rowCount(), pageMs, stepMs);
}

} // namespace

int main(int argc, char *argv[])
{
    bench::runOffscreenQuietly();
    QApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--child"))) {
        registerAppScenes();
        bench::writeListFigures(app.arguments().contains(QStringLiteral("--plain")) ? runPlainList() : runThread());
        return 0;
    }
    QTextStream out(stdout);
    const bench::ListFigures thread = bench::childListFigures({QStringLiteral("--child")});
    const bench::ListFigures plain = bench::childListFigures({QStringLiteral("--child"), QStringLiteral("--plain")});
    bench::printListFigures(out, QStringLiteral("consultation thread"), QStringLiteral("messages"), thread);
    bench::printListFigures(out, QStringLiteral("QListView"), QStringLiteral("messages"), plain);
    out.flush();
    if (thread.rows < kMessages || plain.rows < kMessages) {
        out << "a child run did not fill its list\n";
        return 1;
    }
    bench::goalAtMost(QStringLiteral("thread page"), thread.pageMedianMs, 5.0, QStringLiteral(" ms"), 3);
    bench::goalAtMost(QStringLiteral("thread scroll step p95"), thread.stepP95Ms, 2.0, QStringLiteral(" ms"), 3);
    return 0;
}
