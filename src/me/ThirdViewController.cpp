#include "me/ThirdViewController.h"

#include "common/CustomLabel.h"
#include "common/Openers.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/TabBarController.h"
#include "kit/views/Image.h"
#include "kit/views/Screen.h"
#include "kit/views/TableView.h"
#include "me/OtherTableViewCell.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCellIdentifier = QStringLiteral("OtherTableViewCell");

} // namespace

ThirdViewController::ThirdViewController() : TabRootViewController(QStringLiteral("我的")) {}

void ThirdViewController::loadView()
{
    QWidget *view = makeFilledView(QColor(242, 242, 242));
    OtherTabelview = new kit::TableView(view);
    OtherTabelview->setObjectName(QStringLiteral("OtherTabelview"));
    OtherTabelview->setSeparatorStyle(kit::TableView::SeparatorStyle::None);
    OtherTabelview->setBackgroundColor(QColor(242, 242, 242));
    OtherTabelview->registerClass<OtherTableViewCell>(kCellIdentifier);
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(OtherTabelview);
    setView(view);
}

void ThirdViewController::viewDidLoad()
{
    TabRootViewController::viewDidLoad();
    OtherTabelview->setDataSource(std::weak_ptr<kit::TableViewDataSource>(sharedAs<ThirdViewController>()));
    OtherTabelview->setDelegate(std::weak_ptr<kit::TableViewDelegate>(sharedAs<ThirdViewController>()));
}

// A screen pushed from here hides the tab bar; the tab shows it again whenever it comes back.
void ThirdViewController::viewWillAppear(bool animated)
{
    TabRootViewController::viewWillAppear(animated);
    if (kit::TabBarController *tabs = tabBarController())
        tabs->setTabBarHidden(false);
}

int ThirdViewController::numberOfRowsInSection(kit::TableView *, int) { return 1; }

kit::TableViewCell *ThirdViewController::cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &)
{
    auto *cell = static_cast<OtherTableViewCell *>(tableView->dequeueReusableCellWithIdentifier(kCellIdentifier));
    cell->TitleImageBtn->setIcon(kit::imageNamed(QStringLiteral("personal_ic_in")));
    cell->Title->setText(QStringLiteral("我的应收"));
    cell->subTitle->setText(QString());
    cell->lineView->setStyleSheet(QStringLiteral("background:rgb(220,220,220);"));
    return cell;
}

qreal ThirdViewController::heightForRowAtIndexPath(kit::TableView *, const kit::IndexPath &)
{
    return kit::Screen::height() * 160.0 / 2208.0;
}

void ThirdViewController::didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    const auto receivables = openers::openMyReceivable();
    if (kit::NavigationController *navigation = navigationController(); navigation && receivables)
        navigation->pushViewController(receivables, true);
}
