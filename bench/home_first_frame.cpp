// The home tab's first frame with its content: from the switch to the tab until the tab is painted showing
// its banners (images loaded) and ten recommended companies from the in-process stand-in, against the
// switch to an empty tab until it is painted, in one run. The event loop runs (waking on each event) until
// the tab is ready; then it is painted at once. Each is measured several times in fresh tab bars and the
// median kept: cold (the image caches emptied first, as at the first start) and warm (the banners cached by
// the cold run just before) apart.
#include "BenchFigures.h"
#include "BenchSetup.h"
#include "api/AppRecommendService.h"
#include "app/AppScenes.h"
#include "harness/Harness.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/TabBarController.h"
#include "kit/views/ImageLoader.h"
#include "kit/views/ImageView.h"
#include "kit/views/ScrollView.h"
#include "market/FirstViewController.h"
#include "market/HeaderView.h"
#include "net/ReplyEnvelope.h"
#include "standin/Server.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int kRuns = 7;
constexpr int kCompanies = 10;

// Runs the event loop, waking on each event, until `done` or ten seconds.
bool spinUntil(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

bool bannersShown(FirstViewController *home)
{
    if (!home->headerView || home->headerView->pageImageURLs().isEmpty())
        return false;
    const QList<kit::ImageView *> pages = home->headerView->scrollview->findChildren<kit::ImageView *>();
    return !pages.isEmpty() && std::all_of(pages.cbegin(), pages.cend(), [](const kit::ImageView *page) {
        return !page->image().isNull();
    });
}

void emptyImageCaches()
{
    kit::ImageLoader &loader = kit::ImageLoader::shared();
    loader.clearMemoryCache();
    QDir(loader.cacheDirectory()).removeRecursively();
}

// Milliseconds from selecting tab 1 to the tab painted once it is ready.
double switchToTab(const std::shared_ptr<kit::ViewController> &tab, const std::function<bool()> &ready)
{
    auto tabs = std::make_shared<kit::TabBarController>();
    tabs->setViewControllers({std::make_shared<kit::ViewController>(), tab});
    harness::TestWindow window(tabs);
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    tabs->setSelectedIndex(1);
    if (!spinUntil([&] { return tab->isViewLoaded() && ready(); }))
        return -1;
    tab->view()->repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::runOffscreenQuietly();
    QApplication app(argc, argv);
    registerAppScenes();
    standin::Server server;
    bench::serveDemo(server);
    QVariant companies;
    api::app_recommend::io_recommend_list([&](const ReplyEnvelope &reply) { companies = reply.result(); }, {});
    spinUntil([&] { return companies.isValid(); });
    server.scriptReply(
        QStringLiteral("app_recommend/io_recommend_list"),
        standin::ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", companies.toList().mid(0, kCompanies)}})
            .always());

    std::vector<double> cold, warm, empty;
    const auto showHome = [] {
        auto first = std::make_shared<FirstViewController>();
        return switchToTab(std::make_shared<kit::NavigationController>(first),
                           [first] { return first->dataArray().size() == kCompanies && bannersShown(first.get()); });
    };
    for (int run = 0; run < kRuns; ++run) {
        emptyImageCaches();
        cold.push_back(showHome());
        warm.push_back(showHome());
        empty.push_back(switchToTab(std::make_shared<kit::ViewController>(), [] { return true; }));
    }
    QTextStream out(stdout);
    if (std::count(cold.cbegin(), cold.cend(), -1.0) + std::count(warm.cbegin(), warm.cend(), -1.0) > 0) {
        out << "the home tab never showed its content\n";
        return 1;
    }
    const double emptyMs = bench::median(empty);
    out << QStringLiteral("home tab with banners and %1 companies, first frame after the switch (median of %2):\n")
               .arg(kCompanies)
               .arg(kRuns);
    out << QStringLiteral("  cold (image caches empty): %1 ms\n").arg(bench::median(cold), 0, 'f', 2);
    out << QStringLiteral("  warm (banners cached):     %1 ms\n").arg(bench::median(warm), 0, 'f', 2);
    out << QStringLiteral("  empty tab (baseline):      %1 ms\n").arg(emptyMs, 0, 'f', 2);
    out << QStringLiteral("cold minus empty: %1 ms (the banner and company requests and the banner images over "
                          "loopback included)\n")
               .arg(bench::median(cold) - emptyMs, 0, 'f', 2);
    return 0;
}
