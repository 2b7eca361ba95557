// Screens, stacks, tabs, presentation, alerts, the transient message and the scene registry.
#include "harness/Harness.h"
#include "harness/TestMain.h"
#include "kit/controllers/AlertController.h"
#include "kit/controllers/NavigationBar.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/SearchController.h"
#include "kit/controllers/StatusBar.h"
#include "kit/controllers/Storyboard.h"
#include "kit/controllers/TabBarController.h"
#include "kit/controllers/Toast.h"
#include "kit/controllers/Window.h"
#include "kit/views/Animation.h"
#include "kit/views/Screen.h"
#include "kit/views/SearchBar.h"
#include "kit/views/TabBar.h"
#include "kit/views/TableView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <algorithm>

using namespace kit;

namespace {

QStringList g_events;

// A colour of its own for each screen's name, so that a pixel tells which screen is drawn.
QColor colourOf(const QString &name) { return QColor(QColor::fromHsv(int(qHash(name) % 360), 200, 200).rgb()); }

class Probe : public ViewController
{
public:
    explicit Probe(const QString &name) : m_name(name) { setTitle(name); }
    StatusBarStyle statusBarStyle = StatusBarStyle::Default;
    StatusBarStyle preferredStatusBarStyle() const override { return statusBarStyle; }
    // The view filled with the colour of the screen's name.
    bool filled = false;
    // The tab bar wish the screen says when its view loads, as a screen that builds itself then.
    std::optional<bool> tabBarWishOnLoad;
    ~Probe() override { g_events << m_name + QStringLiteral(".dealloc"); }
    bool allowsInteractivePop() const override
    {
        return navigationController() && navigationController()->viewControllers().size() > 1;
    }

protected:
    void loadView() override
    {
        if (filled)
            setView(makeFilledView(colourOf(m_name)));
        else
            ViewController::loadView();
    }
    void viewDidLoad() override
    {
        g_events << m_name + QStringLiteral(".load");
        if (tabBarWishOnLoad)
            setWantsTabBarHidden(*tabBarWishOnLoad);
    }
    void viewWillAppear(bool) override { g_events << m_name + QStringLiteral(".willAppear"); }
    void viewDidAppear(bool) override { g_events << m_name + QStringLiteral(".didAppear"); }
    void viewWillDisappear(bool) override { g_events << m_name + QStringLiteral(".willDisappear"); }
    void viewDidDisappear(bool) override { g_events << m_name + QStringLiteral(".didDisappear"); }

private:
    QString m_name;
};

// Records the x of every move of the widgets it watches.
class MoveLog : public QObject
{
public:
    QList<int> xs;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Move)
            xs << static_cast<QWidget *>(watched)->x();
        return false;
    }
};

std::shared_ptr<Probe> probe(const char *name) { return std::make_shared<Probe>(QString::fromUtf8(name)); }

// A screen whose view, made when first needed, is filled with the colour of its name.
std::shared_ptr<Probe> filledProbe(const QString &name)
{
    auto screen = std::make_shared<Probe>(name);
    screen->filled = true;
    return screen;
}

// The colour the window shows at the middle of the stack's content.
QColor drawnInStack(NavigationController &nav)
{
    QWidget *content = nav.view()->findChild<QWidget *>(QStringLiteral("navigationContent"));
    return harness::drawnAt(content->window(), content->mapTo(content->window(), content->rect().center()));
}

// A screen whose rows each push a new screen "detail" onto its stack.
class RowsScreen : public ViewController, public TableViewDataSource, public TableViewDelegate
{
public:
    TableView *table = nullptr;

    int numberOfRowsInSection(TableView *, int) override { return 5; }
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &) override
    {
        return tableView->dequeueReusableCellWithIdentifier(QStringLiteral("row"));
    }
    void didSelectRowAtIndexPath(TableView *, const IndexPath &) override
    {
        navigationController()->pushViewController(probe("detail"), true);
    }

protected:
    void loadView() override
    {
        table = new TableView;
        table->registerClass<TableViewCell>(QStringLiteral("row"));
        const auto self = sharedAs<RowsScreen>();
        table->setDataSource(std::weak_ptr<TableViewDataSource>(self));
        table->setDelegate(std::weak_ptr<TableViewDelegate>(self));
        setView(table);
    }
};

// A full-size button under whatever a test lays over it, counting the taps that fall through to it.
QPushButton *tapCatcher(QWidget *under, int *taps)
{
    auto *button = new QPushButton(QStringLiteral("below"), under);
    button->setGeometry(under->rect());
    button->show();
    QObject::connect(button, &QPushButton::clicked, button, [taps] { ++*taps; });
    return button;
}

} // namespace

class TestControllers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { HARNESS_REQUIRE_CJK_FONT(); }
    void init() { g_events.clear(); }
    void lifecycleOrder_data();
    void lifecycleOrder();
    void presentFromChildUsesRootAndRefusesSecond();
    void replyBlockOutlivesScreen();
    void popFromOwnButtonIsSafe();
    void popLeavesNoRightItem();
    void backButtonsShareOneDrawing();
    void backControlIsChevronAndTitle_data();
    void backControlIsChevronAndTitle();
    void swipeBack();
    void tabBarVeto();
    void alertStylesAndTapByTitle_data();
    void alertStylesAndTapByTitle();
    void toastDuration();
    void toastFitsItsText_data();
    void toastFitsItsText();
    void unknownSceneYieldsNothing();
    void presentedScreenOutlivesWindow();
    void tabBarHiddenFollowsSelectedStack_data();
    void tabBarHiddenFollowsSelectedStack();
    void statusBarFollowsDecidingScreen();
    void statusBarLetsTouchesThrough();
    void searchControllerActiveAndUpdates();
    void buttonsTakeNoFocus();
    void doubleTapOnBackPopsOne_data();
    void doubleTapOnBackPopsOne();
    void doubleTapOnRowPushesOne_data();
    void doubleTapOnRowPushesOne();
    void changesAskedDuringASlideRunAfterIt_data();
    void changesAskedDuringASlideRunAfterIt();
    void changesKeptForASlideThatNeverFinishedRun_data();
    void changesKeptForASlideThatNeverFinishedRun();
    void stackOffItsTabLeavesTheTabBarAlone_data();
    void stackOffItsTabLeavesTheTabBarAlone();
    void closingCardTakesTheSecondTap_data();
    void closingCardTakesTheSecondTap();
    void fadedCardIsDrawnWhenOpenedAgain();
    void pressReleasedUnderATransitionLetsGo_data();
    void pressReleasedUnderATransitionLetsGo();
};

void TestControllers::lifecycleOrder_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("push") << "push"
                          << QStringList{"B.load", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear"};
    QTest::newRow("pop") << "pop" << QStringList{"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"};
    QTest::newRow("present") << "present"
                             << QStringList{"M.load",      "nav.willDisappear", "A.willDisappear", "M.willAppear",
                                            "M.didAppear", "nav.didDisappear",  "A.didDisappear"};
    QTest::newRow("dismiss") << "dismiss" << QStringList{"M.willDisappear", "nav.willAppear", "A.willAppear",
                                                         "M.didDisappear",  "nav.didAppear",  "A.didAppear"};
    QTest::newRow("tab switch") << "tab" << QStringList{"T.load",       "nav.willDisappear", "A.willDisappear",
                                                        "T.willAppear", "nav.didDisappear",  "A.didDisappear",
                                                        "T.didAppear"};
}

// A tab bar holding a navigation stack (nav with root A) and a second tab T; M is presented.
void TestControllers::lifecycleOrder()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, expected);
    auto a = probe("A");
    auto b = probe("B");
    auto t = probe("T");
    auto m = probe("M");
    struct Nav : NavigationController
    {
        using NavigationController::NavigationController;
        void viewWillAppear(bool) override { g_events << QStringLiteral("nav.willAppear"); }
        void viewDidAppear(bool) override { g_events << QStringLiteral("nav.didAppear"); }
        void viewWillDisappear(bool) override { g_events << QStringLiteral("nav.willDisappear"); }
        void viewDidDisappear(bool) override { g_events << QStringLiteral("nav.didDisappear"); }
    };
    auto nav = std::make_shared<Nav>(a);
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({nav, t});
    harness::TestWindow window(tabs);

    if (operation == QLatin1String("pop"))
        nav->pushViewController(b, false);
    if (operation == QLatin1String("dismiss"))
        tabs->presentViewController(m, false);
    g_events.clear();

    if (operation == QLatin1String("push"))
        nav->pushViewController(b, true);
    else if (operation == QLatin1String("pop"))
        nav->popViewControllerAnimated(true);
    else if (operation == QLatin1String("present"))
        a->presentViewController(m, true);
    else if (operation == QLatin1String("dismiss"))
        m->dismissViewControllerAnimated(true);
    else
        tabs->tapTab(1);
    g_events.removeIf([](const QString &e) { return e.endsWith(QLatin1String(".dealloc")); });
    QCOMPARE(g_events, expected);
}

void TestControllers::presentFromChildUsesRootAndRefusesSecond()
{
    auto a = probe("A");
    auto nav = std::make_shared<NavigationController>(a);
    harness::TestWindow window(nav);
    auto m = probe("M");
    bool completed = false;
    a->presentViewController(m, false, [&] { completed = true; });
    QVERIFY(completed);
    QCOMPARE(nav->presentedViewController(), m.get());
    QCOMPARE(m->presentingViewController(), nav.get());
    QCOMPARE(harness::topScreen(), m.get());

    bool secondCompleted = false;
    a->presentViewController(probe("N"), false, [&] { secondCompleted = true; });
    QVERIFY(!secondCompleted);
    QCOMPARE(harness::topScreen(), m.get());

    m->dismissViewControllerAnimated(false);
    QCOMPARE(harness::topScreen(), nav.get());
}

// A reply that keeps its screen alive still runs after the screen was popped; one that holds it weakly
// finds it gone. Either way nothing touches freed memory (the suite runs under AddressSanitizer in CI).
void TestControllers::replyBlockOutlivesScreen()
{
    auto nav = std::make_shared<NavigationController>(probe("A"));
    harness::TestWindow window(nav);
    QObject testScope; // the replies below die with this test, whenever their timers fire
    bool strongRan = false;
    bool weakFoundNothing = false;
    {
        auto b = probe("B");
        nav->pushViewController(b, false);
        std::shared_ptr<ViewController> strong = b;
        QTimer::singleShot(20, &testScope, [strong, &strongRan] {
            strong->view()->setWindowTitle(QStringLiteral("still here"));
            strongRan = true;
        });
        auto c = probe("C");
        nav->pushViewController(c, false);
        std::weak_ptr<ViewController> weakC = c;
        QTimer::singleShot(20, &testScope, [weakC, &weakFoundNothing] { weakFoundNothing = weakC.expired(); });
    }
    nav->popToRootViewControllerAnimated(false);
    QVERIFY(harness::waitFor([&] { return strongRan && weakFoundNothing; }));
    QVERIFY(harness::waitFor([] { return g_events.contains(QStringLiteral("B.dealloc")); }));
    QVERIFY(g_events.contains(QStringLiteral("C.dealloc")));
}

// A back button inside the popped screen's own view: the screen goes only after the click is handled.
void TestControllers::popFromOwnButtonIsSafe()
{
    auto nav = std::make_shared<NavigationController>(probe("A"));
    harness::TestWindow window(nav);
    {
        auto b = probe("B");
        auto *button = new QPushButton(QStringLiteral("返回"), b->view());
        NavigationController *navigation = nav.get();
        QObject::connect(button, &QPushButton::clicked, b.get(),
                         [navigation] { navigation->popViewControllerAnimated(false); });
        nav->pushViewController(b, false);
    }
    QVERIFY(harness::tapText(QStringLiteral("返回")));
    QVERIFY(harness::waitFor([] { return g_events.contains(QStringLiteral("B.dealloc")); }));
    QCOMPARE(nav->viewControllers().size(), size_t(1));
}

// Back from a screen with a right item to one without: the bar shows no right item at once, not only once the
// popped screen's button is deleted.
void TestControllers::popLeavesNoRightItem()
{
    auto nav = std::make_shared<NavigationController>(probe("A"));
    harness::TestWindow window(nav);
    auto b = probe("B");
    b->navigationItem()->setRightBarButtonItem({QStringLiteral("电话"), QString(), [] {}, nullptr});
    nav->pushViewController(b, false);
    QVERIFY(harness::findByText(QStringLiteral("电话")));
    QVERIFY(harness::tapName(QStringLiteral("backButton")));
    QCOMPARE(nav->topViewController()->title(), QStringLiteral("A"));
    QVERIFY(!harness::findByText(QStringLiteral("电话")));
    const QList<QPushButton *> buttons = nav->navigationBar()->findChildren<QPushButton *>();
    QVERIFY(std::none_of(buttons.begin(), buttons.end(), [](QPushButton *button) { return button->isVisible(); }));
}

// A chevron drawn anew at every push would leave another scaled copy in the pixmap cache each time.
void TestControllers::backButtonsShareOneDrawing()
{
    auto navigation = std::make_shared<NavigationController>(probe("A"));
    harness::TestWindow window(navigation);
    QSet<qint64> drawings;
    for (int i = 0; i < 200; ++i) {
        navigation->pushViewController(probe("B"), false);
        auto *back = window.window()->findChildren<QPushButton *>(QStringLiteral("backButton")).constLast();
        QVERIFY(back->isVisible());
        drawings.insert(back->icon().cacheKey());
        navigation->popViewControllerAnimated(false);
    }
    QCOMPARE(drawings.size(), 1);
}

enum class BackLimit { Away, JustWithin, JustPast };

void TestControllers::backControlIsChevronAndTitle_data()
{
    QTest::addColumn<QString>("belowTitle");
    QTest::addColumn<bool>("ownBack");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("limit");
    QTest::newRow("the bar's own") << "货源" << false << "货源" << int(BackLimit::Away);
    QTest::newRow("a screen's own back item") << "货源" << true << "货源" << int(BackLimit::Away);
    QTest::newRow("no title below") << "" << false << "返回" << int(BackLimit::Away);
    QTest::newRow("a title too long for the bar")
        << "这是一个放不进导航栏左边的很长很长的标题" << false << "返回" << int(BackLimit::Away);
    // A third of the screen's width is the most a back title takes.
    QTest::newRow("a title just within a third of the screen") << "" << false << "" << int(BackLimit::JustWithin);
    QTest::newRow("a title just past a third of the screen") << "" << false << "返回" << int(BackLimit::JustPast);
}

// The back control is the platform's, whoever makes it: the chevron, then the title of the screen below, both in
// the bar's button colour.
void TestControllers::backControlIsChevronAndTitle()
{
    QFETCH(QString, belowTitle);
    QFETCH(bool, ownBack);
    QFETCH(QString, shown);
    QFETCH(int, limit);
    if (BackLimit(limit) != BackLimit::Away) {
        const QFontMetrics metrics(Screen::font(15));
        while (metrics.horizontalAdvance(belowTitle + QStringLiteral("货")) <= Screen::width() / 3)
            belowTitle += QStringLiteral("货");
        if (BackLimit(limit) == BackLimit::JustPast)
            belowTitle += QStringLiteral("货");
        if (shown.isEmpty())
            shown = belowTitle;
    }
    auto nav = std::make_shared<NavigationController>(std::make_shared<Probe>(belowTitle));
    harness::TestWindow window(nav);
    auto top = probe("D");
    int ownBackTaps = 0;
    if (ownBack)
        top->navigationItem()->setLeftBarButtonItem(BarButtonItem::back([&ownBackTaps] { ++ownBackTaps; }));
    nav->pushViewController(top, false);
    auto *back = qobject_cast<QPushButton *>(harness::findByName(QStringLiteral("backButton")));
    QVERIFY(back);
    QCOMPARE(back->text(), shown);
    const QImage drawn = window.window()->grab(QRect(back->mapTo(window.window(), QPoint()), back->size())).toImage();
    auto whiteIn = [&drawn](int fromX, int toX) {
        for (int x = fromX; x < qMin(toX, drawn.width()); ++x)
            for (int y = 0; y < drawn.height(); ++y)
                if (drawn.pixelColor(x, y).lightness() > 230) // glyphs at the small phone's size are anti-aliased
                    return true;
        return false;
    };
    QVERIFY2(whiteIn(0, 24), "the chevron");
    QVERIFY2(whiteIn(32, drawn.width()), "the title");
    QVERIFY(harness::tap(back));
    QCOMPARE(ownBackTaps, ownBack ? 1 : 0);
    QCOMPARE(nav->viewControllers().size(), size_t(ownBack ? 2 : 1));
}

void TestControllers::swipeBack()
{
    auto nav = std::make_shared<NavigationController>(probe("A"));
    harness::TestWindow window(nav);
    QWidget *edge = nav->view()->findChild<QWidget *>(QStringLiteral("swipeBackEdge"));
    QVERIFY(edge);
    QVERIFY2(!edge->isVisible(), "a stack's root cannot be swiped away");

    nav->pushViewController(probe("B"), false);
    QVERIFY(edge->isVisible());
    const QPoint start(4, 200);
    QPointer<QWidget> leaving = nav->topViewController()->view();
    QTest::mousePress(edge, Qt::LeftButton, {}, start);
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 200), edge->mapToGlobal(QPointF(300, 200)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(edge, &move);
    QCOMPARE(leaving->x(), 296); // the screen follows the finger
    // Let go past a third: the screen slides on out from under the finger, never back to its place first.
    MoveLog moves;
    leaving->installEventFilter(&moves);
    Animation::setTimeScale(1);
    QTest::mouseRelease(edge, Qt::LeftButton, {}, QPoint(300, 200));
    QCOMPARE(nav->viewControllers().size(), size_t(1));
    QTRY_VERIFY(!leaving || leaving->isHidden());
    Animation::setTimeScale(0);
    QVERIFY(!moves.xs.isEmpty());
    QVERIFY2(std::all_of(moves.xs.cbegin(), moves.xs.cend(), [](int x) { return x >= 296; }),
             qPrintable(QDebug::toString(moves.xs)));

    nav->pushViewController(probe("C"), false);
    QTest::mousePress(edge, Qt::LeftButton, {}, start);
    QTest::mouseRelease(edge, Qt::LeftButton, {}, QPoint(40, 200));
    QCOMPARE(nav->viewControllers().size(), size_t(2));
}

void TestControllers::tabBarVeto()
{
    struct Gate : TabBarController
    {
        QStringList asked;
        bool shouldSelectViewController(ViewController *c) override
        {
            asked << c->title();
            return c->title() != QStringLiteral("运单");
        }
    };
    auto gate = std::make_shared<Gate>();
    auto home = probe("首页");
    auto bills = probe("运单");
    bills->tabBarItem()->setTitle(QStringLiteral("运单"));
    home->tabBarItem()->setTitle(QStringLiteral("首页"));
    gate->setViewControllers({home, bills});
    harness::TestWindow window(gate);
    QVERIFY(harness::tapText(QStringLiteral("运单")));
    QCOMPARE(gate->selectedIndex(), 0);
    QCOMPARE(gate->asked, QStringList{QStringLiteral("运单")});
    gate->setSelectedIndex(1);
    QCOMPARE(gate->selectedIndex(), 1);
    harness::saveScreenshot(QStringLiteral("controllers"), QStringLiteral("tabs"));
}

void TestControllers::alertStylesAndTapByTitle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("actions");
    QTest::newRow("alert") << int(AlertController::Style::Alert) << 3;
    QTest::newRow("alert, two actions side by side") << int(AlertController::Style::Alert) << 2;
    QTest::newRow("action sheet") << int(AlertController::Style::ActionSheet) << 3;
}

void TestControllers::alertStylesAndTapByTitle()
{
    QFETCH(int, style);
    QFETCH(int, actions);
    harness::TestWindow window(probe("A"));
    QStringList ran;
    auto alert = AlertController::alertControllerWithTitle(QStringLiteral("提示"), QStringLiteral("确认收款？"),
                                                           AlertController::Style(style));
    alert->addAction({QStringLiteral("取消"), AlertAction::Style::Cancel, [&] { ran << QStringLiteral("取消"); }});
    alert->addAction({QStringLiteral("删除"), AlertAction::Style::Destructive, [&] { ran << QStringLiteral("删除"); }});
    if (actions == 3)
        alert->addAction({QStringLiteral("确定"), AlertAction::Style::Default, {}});
    alert->show();
    QCOMPARE(harness::visibleAlert(), alert.get());
    QVERIFY(harness::findByText(QStringLiteral("确认收款？")));
    // Every panel is rounded at all four corners: no button squares off the bottom ones.
    const QList<QWidget *> panels = alert->view()->findChildren<QWidget *>(QStringLiteral("alertPanel"));
    QVERIFY(!panels.isEmpty());
    for (QWidget *panel : panels) {
        const QRect box(panel->mapTo(window.window(), QPoint(0, 0)), panel->size());
        for (const QPoint &corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            QVERIFY2(harness::drawnAt(window.window(), corner) != QColor(Qt::white),
                     qPrintable(QStringLiteral("square corner at %1,%2").arg(corner.x()).arg(corner.y())));
    }
    harness::saveScreenshot(QStringLiteral("controllers"), QStringLiteral("alert_%1_%2").arg(style).arg(actions));
    QVERIFY(harness::tapText(QStringLiteral("删除")));
    QVERIFY(!harness::visibleAlert());
    QCOMPARE(ran, QStringList{QStringLiteral("删除")});
    QVERIFY(!alert->tapActionWithTitle(QStringLiteral("不存在")));
}

void TestControllers::toastFitsItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::newRow("short") << QStringLiteral("修改失败，请重试") << 1;
    QTest::newRow("long") << QStringLiteral("网络出错，请检查网络设置后重试，或者稍后再来看看这里的新货源") << 2;
}

// A short message stays on one line in a box as wide as it; a long one wraps within the window.
void TestControllers::toastFitsItsText()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    harness::TestWindow window(probe("A"));
    Toast::showMessage(text, 5, Toast::Position::Center);
    auto *toast = qobject_cast<QLabel *>(harness::findByName(QStringLiteral("toast")));
    QVERIFY(toast);
    const int lineHeight = toast->fontMetrics().lineSpacing();
    QCOMPARE(qRound(double(toast->contentsRect().height()) / lineHeight), lines);
    QVERIFY(toast->width() <= window.window()->width() * 0.8);
    if (lines == 1)
        QVERIFY(toast->width() < window.window()->width() * 0.8);
    harness::saveScreenshot(QStringLiteral("controllers"), QStringLiteral("toast-") + QTest::currentDataTag());
}

void TestControllers::toastDuration()
{
    harness::TestWindow window(probe("A"));
    Toast::showMessage(QStringLiteral("网络出错，请重试"), 0.05, Toast::Position::Center);
    QCOMPARE(harness::toastText(), QStringLiteral("网络出错，请重试"));
    QWidget *toast = harness::findByName(QStringLiteral("toast"));
    QVERIFY(toast);
    QCOMPARE(toast->geometry().center(), window.window()->rect().center());
    QVERIFY(harness::waitFor([] { return harness::toastText().isEmpty(); }, 1000));
    QCOMPARE(Toast::history().last(), QStringLiteral("网络出错，请重试"));

    QWidget *view = window.window()->rootViewController()->view();
    Toast::showActivity(view);
    QVERIFY(Toast::isActivityShown(view));
    Toast::hideActivity(view);
    QVERIFY(!Toast::isActivityShown(view));
}

void TestControllers::unknownSceneYieldsNothing()
{
    Storyboard::registerScene(QStringLiteral("Main"), QStringLiteral("Known"), [] { return probe("K"); });
    QVERIFY(Storyboard::instantiate(QStringLiteral("Main"), QStringLiteral("Known")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("no scene with identifier.*Unknown")));
    QVERIFY(!Storyboard::instantiate(QStringLiteral("Main"), QStringLiteral("Unknown")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("no nib named.*Missing")));
    QVERIFY(!Nib::load(QStringLiteral("Missing")));
}

// A screen still presented when its window goes keeps its view and can be dismissed later.
void TestControllers::presentedScreenOutlivesWindow()
{
    auto root = probe("R");
    auto modal = probe("M");
    {
        harness::TestWindow window(root);
        root->presentViewController(modal, false);
    }
    QVERIFY(modal->isViewLoaded());
    QVERIFY(modal->view());
    modal->dismissViewControllerAnimated(false);
    QVERIFY(!root->presentedViewController());
}

enum class Wisher { HidesWhenPushed, WishesHidden, NoWishOverOneHiding, ChildOfTheRoot };

void TestControllers::tabBarHiddenFollowsSelectedStack_data()
{
    QTest::addColumn<int>("wisher");
    QTest::newRow("pushed screen hiding the bottom bar when pushed") << int(Wisher::HidesWhenPushed);
    QTest::newRow("pushed screen wishing it hidden") << int(Wisher::WishesHidden);
    QTest::newRow("screen without a wish over one wishing it hidden") << int(Wisher::NoWishOverOneHiding);
    QTest::newRow("child screen laid in the root wishing it hidden") << int(Wisher::ChildOfTheRoot);
}

// The shared bar follows the shown tab: hidden while the screen on top of the first tab wishes so, however it said
// it, shown on the second tab and again on the first once that wish is gone.
void TestControllers::tabBarHiddenFollowsSelectedStack()
{
    QFETCH(int, wisher);
    auto root = probe("A");
    auto first = std::make_shared<NavigationController>(root);
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({first, std::make_shared<NavigationController>(probe("B"))});
    harness::TestWindow window(tabs);
    auto wishing = probe("P");
    switch (Wisher(wisher)) {
    case Wisher::HidesWhenPushed:
        wishing->setHidesBottomBarWhenPushed(true);
        first->pushViewController(wishing, false);
        break;
    case Wisher::WishesHidden:
        first->pushViewController(wishing, false);
        wishing->setWantsTabBarHidden(true);
        break;
    case Wisher::NoWishOverOneHiding:
        wishing->tabBarWishOnLoad = true;
        first->pushViewController(wishing, false);
        first->pushViewController(probe("Q"), false);
        break;
    case Wisher::ChildOfTheRoot:
        root->addChildViewController(wishing);
        wishing->setWantsTabBarHidden(true);
        break;
    }
    QVERIFY(!tabs->tabBar()->isVisible());
    tabs->tapTab(1);
    QVERIFY(tabs->tabBar()->isVisible());
    // Back on the first tab, its wish holds again.
    tabs->tapTab(0);
    QVERIFY(!tabs->tabBar()->isVisible());
    if (Wisher(wisher) == Wisher::ChildOfTheRoot)
        wishing->setWantsTabBarHidden(false);
    else
        first->popToRootViewControllerAnimated(false);
    QVERIFY(tabs->tabBar()->isVisible());
}

void TestControllers::statusBarFollowsDecidingScreen()
{
    using Style = ViewController::StatusBarStyle;
    auto light = probe("L");
    light->statusBarStyle = Style::LightContent;
    auto navigation = std::make_shared<NavigationController>(light);
    auto otherTab = probe("T");
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({navigation, otherTab});
    harness::TestWindow window(tabs);
    Window *screen = window.window();
    auto *statusBar = screen->findChild<StatusBar *>(QStringLiteral("statusBar"));
    QVERIFY(statusBar);
    // The tab bar hands the decision to its selected tab, the stack to its top screen.
    QCOMPARE(screen->statusBarDecider(), light.get());
    QCOMPARE(screen->statusBarStyle(), Style::LightContent);
    tabs->tapTab(1);
    QCOMPARE(screen->statusBarDecider(), otherTab.get());
    tabs->tapTab(0);
    auto pushed = probe("P");
    navigation->pushViewController(pushed, false);
    QCOMPARE(screen->statusBarStyle(), Style::Default);
    navigation->popViewControllerAnimated(false);
    QCOMPARE(screen->statusBarStyle(), Style::LightContent);

    // An alert lies over the screen without taking the bar over.
    auto alert
        = AlertController::alertControllerWithTitle(QStringLiteral("提示"), QString(), AlertController::Style::Alert);
    light->presentViewController(alert, false);
    QCOMPARE(screen->statusBarDecider(), light.get());
    alert->dismissViewControllerAnimated(false);

    // A screen over the whole window decides, and so does one that asks to although it leaves the screen seen.
    for (const bool coversScreen : {true, false}) {
        auto modal = probe("M");
        if (!coversScreen) {
            modal->setModalPresentationStyle(ViewController::PresentationStyle::OverFullScreen);
            modal->setModalPresentationCapturesStatusBarAppearance(true);
        }
        light->presentViewController(modal, false);
        QCOMPARE(screen->statusBarDecider(), modal.get());
        QCOMPARE(screen->statusBarStyle(), Style::Default);
        // The status bar stays over what was presented.
        QCOMPARE(screen->children().constLast(), statusBar);
        modal->dismissViewControllerAnimated(false);
        QCOMPARE(screen->statusBarStyle(), Style::LightContent);
    }
    harness::saveScreenshot(QStringLiteral("controllers"), QStringLiteral("status-bar-light"));
}

void TestControllers::statusBarLetsTouchesThrough()
{
    auto root = probe("R");
    harness::TestWindow window(root);
    auto *button = new QPushButton(QStringLiteral("顶部"), root->view());
    button->setGeometry(0, 0, 120, 40);
    button->show();
    QCOMPARE(window.window()->childAt(QPoint(60, 10)), button);
}

void TestControllers::searchControllerActiveAndUpdates()
{
    auto results = probe("Res");
    auto search = std::make_shared<SearchController>(results);
    QStringList updates; // "active:text" at each call of the updater
    search->setSearchResultsUpdater([&updates](SearchController &controller) {
        updates << QStringLiteral("%1:%2").arg(int(controller.isActive())).arg(controller.searchBar()->text());
    });
    auto host = probe("H");
    host->addChildViewController(search);
    search->view()->setParent(host->view());
    harness::TestWindow window(host);
    search->view()->setGeometry(host->view()->rect());
    SearchBar *bar = search->searchBar();
    QVERIFY(!search->isActive());
    QVERIFY(!results->view()->isVisible());
    QVERIFY(!g_events.contains(QStringLiteral("Res.willAppear")));
    QVERIFY(!harness::findByText(QStringLiteral("取消")));

    QVERIFY(harness::tap(bar->searchField()));
    QVERIFY(search->isActive());
    QVERIFY(results->view()->isVisible());
    QVERIFY(g_events.contains(QStringLiteral("Res.didAppear")));
    QVERIFY(harness::typeInto(bar->searchField(), QStringLiteral("杭州")));
    harness::saveScreenshot(QStringLiteral("controllers"), QStringLiteral("search-active"));

    // "取消" empties the bar and ends the search.
    QVERIFY(harness::tapText(QStringLiteral("取消")));
    QVERIFY(!search->isActive());
    QCOMPARE(bar->text(), QString());
    QVERIFY(!results->view()->isVisible());
    QVERIFY(g_events.contains(QStringLiteral("Res.didDisappear")));
    QCOMPARE(updates, (QStringList{QStringLiteral("1:"), QStringLiteral("1:杭"), QStringLiteral("1:杭州"),
                                   QStringLiteral("1:"), QStringLiteral("0:")}));

    // Set in code, the same.
    search->setActive(true);
    QVERIFY(search->isActive() && bar->isEditing() && results->view()->isVisible());
    search->setActive(false);
    QVERIFY(!search->isActive() && !bar->isEditing());
}

// A tapped button draws no focus frame; a text field still takes the focus for typing.
void TestControllers::buttonsTakeNoFocus()
{
    auto screen = probe("A");
    harness::TestWindow window(screen);
    auto *button = new QPushButton(QStringLiteral("返回"), screen->view());
    auto *field = new QLineEdit(screen->view());
    field->move(0, 60);
    button->show();
    field->show();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->hasFocus());
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(field, Qt::LeftButton);
    QVERIFY(harness::waitFor([&] { return field->hasFocus(); }));
}

void addTapGaps()
{
    QTest::addColumn<int>("gapMs");
    QTest::newRow("150 ms apart") << 150;
    QTest::newRow("in one burst") << 0;
}

void TestControllers::doubleTapOnBackPopsOne_data() { addTapGaps(); }

// The lower screen's back button comes up under the finger at once; the stack takes no tap while it slides.
void TestControllers::doubleTapOnBackPopsOne()
{
    QFETCH(int, gapMs);
    auto nav = std::make_shared<NavigationController>(probe("A"));
    harness::TestWindow window(nav);
    nav->pushViewController(probe("B"), false);
    nav->pushViewController(probe("C"), false);
    harness::RealSpeedAnimations realSpeed;
    QVERIFY(harness::doubleTap(harness::findByName(QStringLiteral("backButton")), gapMs));
    QTRY_VERIFY(!nav->isTransitioning());
    QCOMPARE(nav->viewControllers().size(), size_t(2));
    QCOMPARE(qobject_cast<QLabel *>(harness::findByName(QStringLiteral("navigationTitle")))->text(),
             QStringLiteral("B"));
    // Once the slide is over the stack takes taps again.
    QVERIFY(harness::tap(harness::findByName(QStringLiteral("backButton"))));
    QTRY_VERIFY(!nav->isTransitioning());
    QCOMPARE(nav->viewControllers().size(), size_t(1));
}

void TestControllers::doubleTapOnRowPushesOne_data() { addTapGaps(); }

// A row tapped twice opens one screen, the second tap landing near the row's left end (past the swipe-back edge),
// where the pushed screen has not yet slid over it.
void TestControllers::doubleTapOnRowPushesOne()
{
    QFETCH(int, gapMs);
    auto rows = std::make_shared<RowsScreen>();
    auto nav = std::make_shared<NavigationController>(rows);
    harness::TestWindow window(nav);
    harness::RealSpeedAnimations realSpeed;
    const QRect row = rows->table->rectForRowAtIndexPath({0, 1}).toRect();
    harness::doubleTapAt(rows->table->mapTo(window.window(), QPoint(30, row.center().y())), gapMs);
    QTRY_VERIFY(!nav->isTransitioning());
    QCOMPARE(nav->viewControllers().size(), size_t(2));
    QCOMPARE(g_events.count(QStringLiteral("detail.load")), 1);
}

void TestControllers::changesAskedDuringASlideRunAfterIt_data()
{
    QTest::addColumn<QStringList>("stack");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("expected");
    const auto list = [](const char *words) { return QString::fromLatin1(words).split(QLatin1Char(' ')); };
    QTest::newRow("push while a push slides") << list("A") << list("push:B push:C") << list("A B C");
    QTest::newRow("push while a pop slides") << list("A B") << list("pop push:C") << list("A C");
    QTest::newRow("pop while a push slides") << list("A") << list("push:B pop") << list("A");
    QTest::newRow("stack set while a push slides") << list("A") << list("push:B set:A") << list("A");
    QTest::newRow("stack set below the top while a push slides")
        << list("A B") << list("push:C set:A,C") << list("A C");
    QTest::newRow("pop to root while a push slides") << list("A B") << list("push:C root") << list("A");
    QTest::newRow("in the order asked") << list("A") << list("push:B push:C pop push:D") << list("A B D");
    QTest::newRow("a push kept behind stack changes that do not slide")
        << list("A") << list("push:B set:B set:B push:C") << list("B C");
    QTest::newRow("a screen closing itself while a push waits")
        << list("A S") << list("push:X push:B remove:X") << list("A S B");
    QTest::newRow("a screen below closing itself while a push slides")
        << list("A S") << list("push:X remove:S") << list("A X");
}

// What the code asks of a stack while it slides (a notification's push, a screen taking itself off the stack)
// waits for the slide to end and then runs, in the order asked; the new top is drawn, on its tab and after a
// visit to another.
void TestControllers::changesAskedDuringASlideRunAfterIt()
{
    QFETCH(QStringList, stack);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, expected);
    auto nav = std::make_shared<NavigationController>(filledProbe(stack.takeFirst()));
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({nav, filledProbe(QStringLiteral("other tab"))});
    harness::TestWindow window(tabs);
    for (const QString &name : stack)
        nav->pushViewController(filledProbe(name), false);
    auto screenNamed = [&nav](const QString &name) {
        for (const auto &shown : nav->viewControllers())
            if (shown->title() == name)
                return std::static_pointer_cast<ViewController>(shown);
        return std::static_pointer_cast<ViewController>(filledProbe(name));
    };
    harness::RealSpeedAnimations realSpeed;
    for (const QString &change : asked) {
        const QString verb = change.section(QLatin1Char(':'), 0, 0);
        const QString names = change.section(QLatin1Char(':'), 1);
        if (verb == QLatin1String("push")) {
            nav->pushViewController(filledProbe(names), true);
        } else if (verb == QLatin1String("pop")) {
            nav->popViewControllerAnimated(true);
        } else if (verb == QLatin1String("root")) {
            nav->popToRootViewControllerAnimated(true);
        } else if (verb == QLatin1String("remove")) {
            nav->removeViewController(screenNamed(names).get(), true);
        } else {
            std::vector<std::shared_ptr<ViewController>> controllers;
            for (const QString &name : names.split(QLatin1Char(',')))
                controllers.push_back(screenNamed(name));
            nav->setViewControllers(controllers, true);
        }
        QVERIFY(nav->isTransitioning());
    }
    QTRY_VERIFY(!nav->isTransitioning());
    QStringList titles;
    for (const auto &shown : nav->viewControllers())
        titles << shown->title();
    QCOMPARE(titles, expected);
    QCOMPARE(drawnInStack(*nav), colourOf(expected.last()));
    tabs->tapTab(1);
    tabs->tapTab(0);
    QCOMPARE(drawnInStack(*nav), colourOf(expected.last()));
}

void TestControllers::changesKeptForASlideThatNeverFinishedRun_data()
{
    QTest::addColumn<QStringList>("pushedAfter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("nothing asked after it") << QStringList() << QStringList{"A", "B", "C"};
    QTest::newRow("a push asked in the same turn waits its turn")
        << QStringList{"D"} << QStringList{"A", "B", "C", "D"};
}

// A slide that never finishes (its animation gone with what it moved) still lets the changes kept for it run, without
// waiting for another change to be asked; a change asked before they ran comes after them.
void TestControllers::changesKeptForASlideThatNeverFinishedRun()
{
    QFETCH(QStringList, pushedAfter);
    QFETCH(QStringList, expected);
    auto nav = std::make_shared<NavigationController>(filledProbe(QStringLiteral("A")));
    harness::TestWindow window(nav);
    harness::RealSpeedAnimations realSpeed;
    auto b = filledProbe(QStringLiteral("B"));
    nav->pushViewController(b, true);
    nav->pushViewController(filledProbe(QStringLiteral("C")), true);
    const QList<QPropertyAnimation *> slides = b->view()->findChildren<QPropertyAnimation *>();
    QVERIFY(!slides.isEmpty());
    qDeleteAll(slides);
    for (const QString &name : pushedAfter)
        nav->pushViewController(filledProbe(name), true);
    QTRY_COMPARE(nav->viewControllers().size(), size_t(expected.size()));
    QTRY_VERIFY(!nav->isTransitioning());
    QStringList titles;
    for (const auto &shown : nav->viewControllers())
        titles << shown->title();
    QCOMPARE(titles, expected);
    QCOMPARE(drawnInStack(*nav), colourOf(expected.last()));
}

void TestControllers::stackOffItsTabLeavesTheTabBarAlone_data()
{
    QTest::addColumn<bool>("wishOnLoad");
    QTest::newRow("hiding the bottom bar when pushed") << false;
    QTest::newRow("wishing it hidden when its view loads") << true;
}

// The tab bar is shared: a stack on a tab not shown that changes (a push kept for its slide, run after the driver
// went to another tab, whose screen says its wish as its view loads then) leaves the bar as the shown tab has it;
// the stack's own wish applies when its tab is shown.
void TestControllers::stackOffItsTabLeavesTheTabBarAlone()
{
    QFETCH(bool, wishOnLoad);
    auto root = filledProbe(QStringLiteral("root"));
    auto nav = std::make_shared<NavigationController>(root);
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({nav, std::make_shared<NavigationController>(filledProbe(QStringLiteral("other tab")))});
    harness::TestWindow window(tabs);
    auto list = filledProbe(QStringLiteral("list"));
    list->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(list, false);
    QVERIFY(!tabs->tabBar()->isVisible());
    harness::RealSpeedAnimations realSpeed;
    nav->popViewControllerAnimated(true);
    auto pushed = filledProbe(QStringLiteral("pushed"));
    if (wishOnLoad)
        pushed->tabBarWishOnLoad = true;
    else
        pushed->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(pushed, true);
    tabs->tapTab(1);
    QVERIFY(!pushed->isViewLoaded());
    QTRY_COMPARE(nav->topViewController(), pushed.get());
    QTRY_VERIFY(!nav->isTransitioning());
    // Where the bar stands the other tab's screen would be drawn, had the bar gone.
    const QPoint barCorner = QPoint(1, window.window()->height() - 2);
    QVERIFY(tabs->tabBar()->isVisible());
    QVERIFY(harness::drawnAt(window.window(), barCorner) != colourOf(QStringLiteral("other tab")));
    tabs->tapTab(0);
    QVERIFY(!tabs->tabBar()->isVisible());
    QCOMPARE(drawnInStack(*nav), colourOf(QStringLiteral("pushed")));
}

enum class Closing { AlertAction, SheetAction, PresentedScreen };

void TestControllers::closingCardTakesTheSecondTap_data()
{
    QTest::addColumn<int>("closing");
    QTest::newRow("alert action") << int(Closing::AlertAction);
    QTest::newRow("action sheet action") << int(Closing::SheetAction);
    QTest::newRow("presented screen closed") << int(Closing::PresentedScreen);
}

// Two taps 150 ms apart on what closes an alert, a sheet or a presented screen: the first closes it, the second
// is taken by it while it goes and never reaches the screen under it.
void TestControllers::closingCardTakesTheSecondTap()
{
    QFETCH(int, closing);
    auto screen = probe("A");
    harness::TestWindow window(screen);
    int fellThrough = 0;
    tapCatcher(screen->view(), &fellThrough);
    int closed = 0;
    QWidget *closeControl = nullptr;
    if (Closing(closing) == Closing::PresentedScreen) {
        auto presented = probe("P");
        auto *close = new QPushButton(QStringLiteral("关闭"), presented->view());
        close->setGeometry(0, 300, 414, 200);
        QObject::connect(close, &QPushButton::clicked, presented.get(), [&closed, p = presented.get()] {
            ++closed;
            p->dismissViewControllerAnimated(true);
        });
        screen->presentViewController(presented, false);
        closeControl = close;
    } else {
        const auto style = Closing(closing) == Closing::AlertAction ? AlertController::Style::Alert
                                                                    : AlertController::Style::ActionSheet;
        auto alert = AlertController::alertControllerWithTitle(QString(), QStringLiteral("确认收款？"), style);
        alert->addAction({QStringLiteral("确定"), AlertAction::Style::Default, [&closed] { ++closed; }});
        alert->show(false);
        closeControl = harness::findByText(QStringLiteral("确定"));
    }
    harness::RealSpeedAnimations realSpeed;
    QVERIFY(harness::doubleTap(closeControl));
    QTRY_COMPARE(harness::topScreen(), screen.get());
    QCOMPARE(closed, 1);
    QCOMPARE(fellThrough, 0);
    // Gone, it takes nothing more.
    QVERIFY(harness::doubleTap(harness::findByText(QStringLiteral("below")), 0));
    QCOMPARE(fellThrough, 2);
}

// A card faded out as it closed and opened again later (the publish form's pickers are made once) is drawn, not
// left transparent over the screen it covers.
void TestControllers::fadedCardIsDrawnWhenOpenedAgain()
{
    auto screen = filledProbe(QStringLiteral("under"));
    harness::TestWindow window(screen);
    auto *card = new QWidget(screen->view());
    card->setAutoFillBackground(true);
    QPalette palette = card->palette();
    palette.setColor(QPalette::Window, colourOf(QStringLiteral("card")));
    card->setPalette(palette);
    card->setGeometry(screen->view()->rect());
    card->show();
    const QPoint middle = screen->view()->mapTo(window.window(), screen->view()->rect().center());
    harness::RealSpeedAnimations realSpeed;
    for (int opening = 1; opening <= 2; ++opening) {
        QCOMPARE(harness::drawnAt(window.window(), middle), colourOf(QStringLiteral("card")));
        bool closed = false;
        Animation::fadeOut(card, Animation::kStandardMs, [card, &closed] {
            card->hide();
            closed = true;
        });
        QTRY_VERIFY(closed);
        QCOMPARE(harness::drawnAt(window.window(), middle), colourOf(QStringLiteral("under")));
        card->show();
    }
}

enum class Covering { Sheet, Push };

void TestControllers::pressReleasedUnderATransitionLetsGo_data()
{
    QTest::addColumn<int>("covering");
    QTest::newRow("a sheet presented") << int(Covering::Sheet);
    QTest::newRow("a screen pushed") << int(Covering::Push);
}

// A button pressed, then covered by a sheet or a pushed screen before the finger lifts: the release the transition
// swallows lets the button go without acting, and it is drawn up again once the transition is over, whatever is
// tapped after.
void TestControllers::pressReleasedUnderATransitionLetsGo()
{
    QFETCH(int, covering);
    auto screen = probe("A");
    auto nav = std::make_shared<NavigationController>(screen);
    harness::TestWindow window(nav);
    auto *button = new QPushButton(QStringLiteral("退出登录"), screen->view());
    button->setStyleSheet(QStringLiteral("QPushButton{background:#3478f6;color:white;border:none;}"
                                         "QPushButton:pressed{background:#1a4fb0;}"));
    button->setGeometry(20, 200, 300, 50);
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, button, [&clicks] { ++clicks; });
    const QImage drawnUp = button->grab().toImage();
    const QPoint onButton = button->mapTo(window.window(), button->rect().center());

    harness::RealSpeedAnimations realSpeed;
    QTest::mousePress(window.window()->windowHandle(), Qt::LeftButton, {}, onButton);
    QVERIFY(button->isDown());
    auto sheet = AlertController::alertControllerWithTitle(QString(), QString(), AlertController::Style::ActionSheet);
    sheet->addAction({QStringLiteral("取消"), AlertAction::Style::Cancel, {}});
    if (Covering(covering) == Covering::Sheet)
        sheet->show(true);
    else
        nav->pushViewController(probe("B"), true);
    QTest::mouseRelease(window.window()->windowHandle(), Qt::LeftButton, {}, onButton);
    if (Covering(covering) == Covering::Sheet) {
        QTRY_COMPARE(sheet->view()->pos(), QPoint(0, 0));
        QVERIFY(sheet->tapActionWithTitle(QStringLiteral("取消")));
        QTRY_VERIFY(!harness::visibleAlert());
    } else {
        QTRY_VERIFY(!nav->isTransitioning());
        nav->popViewControllerAnimated(true);
        QTRY_VERIFY(!nav->isTransitioning());
    }
    QVERIFY(!button->isDown());
    QCOMPARE(button->grab().toImage(), drawnUp);
    harness::tapAt(QPoint(window.window()->width() / 2, window.window()->height() - 40));
    QVERIFY(!button->isDown());
    QCOMPARE(button->grab().toImage(), drawnUp);
    QCOMPARE(clicks, 0);
}

LUMETRA_TEST_MAIN(TestControllers)
#include "tst_controllers.moc"
