// First visits: the whole app launched as the demo driver against the in-process stand-in, home tab shown; then one
// visit timed from the tap to its first frame painted (the screen built, laid out and drawn; the replies of its
// requests come later and are not waited for): the first visit of the 发布, 消息 and 我的 tabs, a later visit of
// 我的, and the first open of each screen of the message centre and of the personal tab. Beside them, a plain
// screen pushed and painted the same way. Each visit runs in a child process of its own, so that it is a first
// one, several times; medians. Run one child under valgrind --tool=callgrind with
// --toggle-collect='*timedVisit*' to count its instructions.
// Goal: each visit within one frame (16.7 ms).
#include "BenchFigures.h"
#include "BenchSetup.h"
#include "app/AppDelegate.h"
#include "app/AppScenes.h"
#include "app/BaseTabBarController.h"
#include "common/BaseViewController.h"
#include "harness/AppFlowFixture.h"
#include "harness/Harness.h"
#include "harness/ScreenFixture.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/Window.h"
#include "kit/views/IndexPath.h"
#include "kit/views/TableView.h"
#include "me/ThirdViewController.h"
#include "messages/FifthViewController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>

#include <functional>

namespace {

constexpr int kRuns = 5;
constexpr double kFrameMs = 16.7;
constexpr int kPublishTab = 1;
constexpr int kMessagesTab = 3;
constexpr int kPersonalTab = 4;

struct Visit
{
    QString name;
    // Brings the app where the visit starts (untimed).
    std::function<void(BaseTabBarController &)> prepare;
    // The tap (timed, with the frame it brings).
    std::function<void(BaseTabBarController &)> tap;
};

template<class Root>
Root &tabRoot(BaseTabBarController &tabs, int tab)
{
    auto *navigation = static_cast<kit::NavigationController *>(tabs.viewControllers().at(tab).get());
    return *static_cast<Root *>(navigation->viewControllers().front().get());
}

void selectTab(BaseTabBarController &tabs, int tab) { tabs.setSelectedIndex(tab); }

Visit tabVisit(const QString &name, int tab)
{
    return {name, [](BaseTabBarController &) {}, [tab](BaseTabBarController &tabs) { selectTab(tabs, tab); }};
}

Visit messageRow(const QString &name, int row)
{
    return {name, [](BaseTabBarController &tabs) { selectTab(tabs, kMessagesTab); },
            [row](BaseTabBarController &tabs) {
                auto &messages = tabRoot<FifthViewController>(tabs, kMessagesTab);
                messages.didSelectRowAtIndexPath(messages.tableview, kit::IndexPath{0, row});
            }};
}

Visit personalRow(const QString &name, int section, int row)
{
    return {name, [](BaseTabBarController &tabs) { selectTab(tabs, kPersonalTab); },
            [section, row](BaseTabBarController &tabs) {
                auto &personal = tabRoot<ThirdViewController>(tabs, kPersonalTab);
                personal.didSelectRowAtIndexPath(personal.OtherTabelview, kit::IndexPath{section, row});
            }};
}

const QList<Visit> &visits()
{
    static const QList<Visit> list = {
        {QStringLiteral("plain screen (baseline)"), [](BaseTabBarController &) {},
         [](BaseTabBarController &tabs) {
             auto *home = static_cast<kit::NavigationController *>(tabs.viewControllers().at(0).get());
             home->pushViewController(std::make_shared<BaseViewController>(), true);
         }},
        tabVisit(QStringLiteral("发布 tab"), kPublishTab),
        tabVisit(QStringLiteral("消息 tab"), kMessagesTab),
        tabVisit(QStringLiteral("我的 tab"), kPersonalTab),
        {QStringLiteral("我的 tab, a later visit"),
         [](BaseTabBarController &tabs) {
             selectTab(tabs, kPersonalTab);
             harness::waitFor(&harness::noRequestPending);
             selectTab(tabs, 0);
         },
         [](BaseTabBarController &tabs) { selectTab(tabs, kPersonalTab); }},
        messageRow(QStringLiteral("我的发布"), 0),
        messageRow(QStringLiteral("我的咨询"), 1),
        messageRow(QStringLiteral("自寻货源"), 2),
        messageRow(QStringLiteral("推送货源"), 3),
        messageRow(QStringLiteral("系统消息"), 4),
        personalRow(QStringLiteral("我的认证"), 0, 0),
        personalRow(QStringLiteral("我的应收"), 1, 1),
        personalRow(QStringLiteral("关于我们"), 2, 0),
        personalRow(QStringLiteral("设置"), 3, 0),
    };
    return list;
}

// The idle app: every reply in, every deferred call run.
void settle()
{
    harness::waitFor(&harness::noRequestPending);
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Out of line, so that callgrind can count this alone.
Q_NEVER_INLINE double timedVisit(const Visit &visit, BaseTabBarController &tabs, QWidget &window)
{
    QElapsedTimer timer;
    timer.start();
    visit.tap(tabs);
    window.repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

int runChild(int index)
{
    harness::AppFlowFixture flow;
    bench::serveDemo(flow.server);
    registerAppScenes();
    if (!flow.launch())
        return 1;
    BaseTabBarController &tabs = *flow.delegate->tabController;
    settle();
    const Visit &visit = visits().at(index);
    visit.prepare(tabs);
    settle();
    QTextStream(stdout) << timedVisit(visit, tabs, *flow.delegate->window) << '\n';
    return 0;
}

double childVisit(int index)
{
    QProcess child;
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--visit"), QString::number(index)});
    child.waitForFinished(120000);
    bool ok = false;
    const double ms = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? ms : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::runOffscreenQuietly();
    QApplication app(argc, argv);
    const int visitArgument = int(app.arguments().indexOf(QStringLiteral("--visit")));
    if (visitArgument > 0)
        return runChild(app.arguments().value(visitArgument + 1).toInt());

    // Runs interleaved, so that a change of the machine's load touches every visit alike.
    QList<std::vector<double>> times(visits().size());
    for (int run = 0; run < kRuns; ++run)
        for (qsizetype i = 0; i < visits().size(); ++i)
            times[i].push_back(childVisit(int(i)));
    QTextStream out(stdout);
    for (const auto &samples : std::as_const(times))
        if (std::count(samples.cbegin(), samples.cend(), -1.0) > 0) {
            out << "a visit did not run\n";
            return 1;
        }
    const double plainMs = bench::median(times.constFirst());
    out << QStringLiteral("tap to first frame, median of %1 runs (each a first visit in a fresh app):\n").arg(kRuns);
    for (qsizetype i = 0; i < visits().size(); ++i)
        out << QStringLiteral("  %1 %2 ms (worst %3 ms, %4x the plain screen)\n")
                   .arg(visits().at(i).name, -28)
                   .arg(bench::median(times.at(i)), 7, 'f', 2)
                   .arg(bench::percentile(times.at(i), 1.0), 7, 'f', 2)
                   .arg(bench::median(times.at(i)) / plainMs, 0, 'f', 1);
    out.flush();
    for (qsizetype i = 1; i < visits().size(); ++i)
        bench::goalAtMost(visits().at(i).name + QStringLiteral(" within a frame"), bench::median(times.at(i)), kFrameMs,
                          QStringLiteral(" ms"));
    return 0;
}
