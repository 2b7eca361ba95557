// The goods detail opened and closed 200 times over the goods market's stack, each time filled by the in-process
// stand-in's reply: the heap still in use per cycle once the first 100 cycles have filled the caches, the median of
// five rounds of 40 cycles (a screen that leaves something behind grows the heap in every round; a cache filled
// once, in one). Beside it, a bare screen pushed and popped the same way in the same run. A screen that is closed
// leaves nothing behind. Goal: the detail's heap growth per cycle no more than the bare screen's, and at most 64
// bytes.
#include "BenchFigures.h"
#include "BenchSetup.h"
#include "app/AppScenes.h"
#include "common/BaseViewController.h"
#include "harness/Harness.h"
#include "harness/Login.h"
#include "harness/ScreenFixture.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/Storyboard.h"
#include "market/HuoyuanDetailViewController.h"
#include "standin/Server.h"

#include <QApplication>
#include <QTextStream>

#include <functional>

namespace {

constexpr int kWarmUp = 100;
constexpr int kRounds = 5;
constexpr int kCyclesPerRound = 40;

// The order number of the stand-in's first goods offer.
QString firstOrderNo(standin::Server &server)
{
    return harness::askService(server, QStringLiteral("app_waybill/io_waybill_list"), {{"page", "1"}})
        .resultList()
        .value(0)
        .toMap()
        .value(QStringLiteral("order_no"))
        .toString();
}

// Pushes the screen `make` gives onto `navigation`, lets it load, pops it and lets it go.
void cycle(kit::NavigationController &navigation, const std::function<std::shared_ptr<kit::ViewController>()> &make)
{
    navigation.pushViewController(make(), false);
    harness::waitFor(harness::noRequestPending, 10000);
    navigation.popViewControllerAnimated(false);
    harness::settleScreens();
}

// Heap bytes still in use per cycle after the warm-up, the median of the rounds.
double growthPerCycle(kit::NavigationController &navigation,
                      const std::function<std::shared_ptr<kit::ViewController>()> &make)
{
    for (int i = 0; i < kWarmUp; ++i)
        cycle(navigation, make);
    std::vector<double> rounds;
    for (int round = 0; round < kRounds; ++round) {
        const long before = bench::heapInUse();
        for (int i = 0; i < kCyclesPerRound; ++i)
            cycle(navigation, make);
        rounds.push_back(double(bench::heapInUse() - before) / kCyclesPerRound);
    }
    return bench::median(rounds);
}

} // namespace

int main(int argc, char *argv[])
{
    bench::runWithoutThreadCaches(argv);
    bench::runOffscreenQuietly();
    QApplication app(argc, argv);
    registerAppScenes();
    standin::Server server;
    bench::serveDemo(server);
    harness::logIn();
    const QString orderNo = firstOrderNo(server);
    QTextStream out(stdout);
    if (orderNo.isEmpty()) {
        out << "detail_cycles: the stand-in listed no goods offer\n";
        return 1;
    }
    // The stand-in's journal would grow by each request; the app is what is measured.
    server.setJournalKept(false);
    auto navigation = std::make_shared<kit::NavigationController>(std::make_shared<BaseViewController>());
    harness::TestWindow window(navigation);
    const double bare = growthPerCycle(*navigation, [] { return std::make_shared<BaseViewController>(); });
    const double detail = growthPerCycle(*navigation, [&orderNo] {
        auto screen = kit::Storyboard::instantiateAs<HuoyuanDetailViewController>(
            QStringLiteral("Main"), QStringLiteral("HuoyuanDetailViewController"));
        screen->setIsBidding(true);
        screen->setOrder_no(orderNo);
        return std::static_pointer_cast<kit::ViewController>(screen);
    });
    const int cycles = kRounds * kCyclesPerRound;
    out << QStringLiteral("goods detail opened and closed %1 times: heap %2 bytes a cycle\n")
               .arg(cycles)
               .arg(detail, 0, 'f', 1);
    out << QStringLiteral("bare screen pushed and popped %1 times: heap %2 bytes a cycle\n")
               .arg(cycles)
               .arg(bare, 0, 'f', 1);
    out.flush();
    bench::goal(QStringLiteral("detail heap growth per cycle against a bare screen"), detail <= qMax(bare, 64.0),
                QStringLiteral("%1 bytes").arg(detail, 0, 'f', 1),
                QStringLiteral("<= %1 bytes").arg(qMax(bare, 64.0), 0, 'f', 1));
    return 0;
}
