#include "waybill/SecondViewController.h"

#include "common/FlatColors.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/PageViewController.h"
#include "kit/controllers/TabBarController.h"
#include "kit/views/Animation.h"
#include "kit/views/Screen.h"
#include "waybill/DaiyunshuViewController.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using kit::Screen;

namespace {

using Direction = kit::PageViewController::NavigationDirection;

std::shared_ptr<DaiyunshuViewController> makeStatePage(const QString &title)
{
    auto page = std::make_shared<DaiyunshuViewController>();
    page->setTitleStr(title);
    return page;
}

} // namespace

SecondViewController::SecondViewController()
{
    setTitle(QStringLiteral("运单"));
    navigationItem()->setTitle(QStringLiteral("运单"));
}

SecondViewController::~SecondViewController() = default;

void SecondViewController::loadView()
{
    QWidget *view = makeFilledView(colorWithHexCode(QStringLiteral("#f2f2f2")));
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *bar = makeFilledView(Qt::white);
    bar->setParent(view);
    bar->setFixedHeight(44);
    auto *buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    DaiyunshuBtn = makeStateButton("DaiyunshuBtn", QStringLiteral("待运输"), bar);
    GenzongzhongBtn = makeStateButton("GenzongzhongBtn", QStringLiteral("跟踪中"), bar);
    YiwanchengBtn = makeStateButton("YiwanchengBtn", QStringLiteral("已完成"), bar);
    for (QPushButton *button : {DaiyunshuBtn.data(), GenzongzhongBtn.data(), YiwanchengBtn.data()})
        buttons->addWidget(button);
    BiaoqianView = makeFilledView(colorWithHexCode(QStringLiteral("#67a9eb")));
    BiaoqianView->setParent(bar);
    BiaoqianView->setObjectName(QStringLiteral("BiaoqianView"));
    column->addWidget(bar);

    pageVcSuperView = new QWidget(view);
    pageVcSuperView->setObjectName(QStringLiteral("pageVcSuperView"));
    column->addWidget(pageVcSuperView, 1);
    setView(view);

    connect(DaiyunshuBtn, &QPushButton::clicked, this, [this] { Daiyunshu(); });
    connect(GenzongzhongBtn, &QPushButton::clicked, this, [this] { Genzongzhong(); });
    connect(YiwanchengBtn, &QPushButton::clicked, this, [this] { Yiwancheng(); });
    // The underline follows the current button when the bar is laid out.
    bar->installEventFilter(this);
}

QPushButton *SecondViewController::makeStateButton(const char *outlet, const QString &title, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setObjectName(QLatin1String(outlet));
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(Screen::font(13));
    button->setStyleSheet(QStringLiteral("QPushButton{border:none;background:white;color:#333333;}"
                                         "QPushButton:checked{color:#67a9eb;}"));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

void SecondViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The first page is the current one: its button takes no touches.
    DaiyunshuBtn->setChecked(true);
    DaiyunshuBtn->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    createPageVC();
}

void SecondViewController::createPageVC()
{
    dvc = makeStatePage(QStringLiteral("待运输"));
    gvc = makeStatePage(QStringLiteral("跟踪中"));
    yvc = makeStatePage(QStringLiteral("已完成"));
    pageVc = std::make_shared<kit::PageViewController>();
    pageVc->setViewControllers({dvc}, Direction::Forward, false);
    addChildViewController(pageVc);
    pageVc->view()->setParent(pageVcSuperView);
    auto *fill = new QVBoxLayout(pageVcSuperView);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(pageVc->view());
}

// The orders screen hides the tab bar; the tab root shows it again whenever it comes back.
void SecondViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (kit::TabBarController *tabs = tabBarController())
        tabs->setTabBarHidden(false);
}

void SecondViewController::Daiyunshu() { selectPage(DaiyunshuBtn, dvc, false); }

// Forward from the waiting page, backward from the completed one.
void SecondViewController::Genzongzhong()
{
    const bool fromWaiting = !pageVc->viewControllers().empty() && pageVc->viewControllers().front() == dvc;
    selectPage(GenzongzhongBtn, gvc, fromWaiting);
}

void SecondViewController::Yiwancheng() { selectPage(YiwanchengBtn, yvc, true); }

void SecondViewController::back()
{
    if (kit::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void SecondViewController::selectPage(QPushButton *button, const std::shared_ptr<DaiyunshuViewController> &page,
                                      bool forward)
{
    for (QPushButton *each : {DaiyunshuBtn.data(), GenzongzhongBtn.data(), YiwanchengBtn.data()}) {
        each->setChecked(each == button);
        each->setAttribute(Qt::WA_TransparentForMouseEvents, each == button);
    }
    placeUnderline(button, true);
    pageVc->setViewControllers({page}, forward ? Direction::Forward : Direction::Reverse, true);
}

void SecondViewController::placeUnderline(QPushButton *button, bool animated)
{
    const int width = button->width() * 3 / 5;
    const QRect target(button->geometry().center().x() - width / 2, button->height() - 2, width, 2);
    if (!animated) {
        BiaoqianView->setGeometry(target);
        return;
    }
    kit::Animation::animate(BiaoqianView, "geometry", BiaoqianView->geometry(), target, kit::Animation::kStandardMs);
}

bool SecondViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
        for (QPushButton *button : {DaiyunshuBtn.data(), GenzongzhongBtn.data(), YiwanchengBtn.data()})
            if (button && button->isChecked())
                placeUnderline(button, false);
    }
    return BaseViewController::eventFilter(watched, event);
}
