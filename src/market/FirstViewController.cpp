#include "market/FirstViewController.h"

#include "api/AppLoginService.h"
#include "api/AppRecommendService.h"
#include "common/KeyValueCoding.h"
#include "common/LoginState.h"
#include "common/Palette.h"
#include "common/QPMAlertController.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/Storyboard.h"
#include "kit/controllers/TabBarController.h"
#include "kit/core/Log.h"
#include "kit/views/ImageView.h"
#include "kit/views/Screen.h"
#include "kit/views/TableView.h"
#include "market/FirstDetailViewController.h"
#include "market/HeaderView.h"
#include "market/MarketImages.h"
#include "market/TopBar.h"

#include <QFontMetrics>
#include <QPushButton>

namespace {

constexpr int kBarHeight = 64;
constexpr int kTabBarHeight = 48;
const QString kDefaultCity = QStringLiteral("上海");

} // namespace

void FirstViewController::viewDidLoad()
{
    view()->setStyleSheet(palette::styleSheet(QStringLiteral("background: {pageGrey};")));
    createNavBar();
    createHeaderView();
    createTableView();
    createLeftBarBtn();
    // The first refresh loads the banners with the companies.
    list().beginRefreshing();
}

void FirstViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (navigationController())
        navigationController()->setNavigationBarHidden(true);
    if (tabBarController())
        tabBarController()->setTabBarHidden(false);
    const QString city = kit::UserDefaults::standard().stringForKey(LoginState::kCity);
    if (city.isEmpty())
        return;
    const int textWidth = QFontMetrics(kit::Screen::font(16)).horizontalAdvance(city);
    btn->setGeometry(0, 10, textWidth + 15, 30);
    iconview->setGeometry(btn->width() - 5, btn->height() / 2 - 3, 10, 7);
    btn->setText(city);
}

void FirstViewController::createNavBar() { NavBar = makeTopBar(view(), QStringLiteral("首页")); }

// The frame keeps the layout's (0, 10, 50, 30) inside the bar until a city is known.
void FirstViewController::createLeftBarBtn()
{
    btn = new QPushButton(kDefaultCity, NavBar);
    btn->setObjectName(QStringLiteral("cityButton"));
    btn->setFlat(true);
    btn->setFont(kit::Screen::font(15));
    btn->setStyleSheet(QStringLiteral("QPushButton { color: white; background: transparent; border: none; }"));
    btn->setGeometry(0, 10, 50, 30);
    iconview = new kit::ImageView(btn);
    iconview->setContentMode(kit::ImageView::ContentMode::AspectFit);
    iconview->setGeometry(btn->width() - 5, btn->height() / 2 - 5, 10, 7);
    setNamedImage(iconview, QStringLiteral("nav_btn_down"));
}

void FirstViewController::createHeaderView()
{
    headerView = new HeaderView;
    headerView->resize(kit::Screen::width(), (kit::Screen::height() - kBarHeight - 44) / 2);
    headerView->awakeFromNib();
    const std::weak_ptr<FirstViewController> weakSelf = sharedAs<FirstViewController>();
    auto pushing = [weakSelf](const QString &identifier) {
        return [weakSelf, identifier] {
            if (auto self = weakSelf.lock())
                self->pushScene(identifier);
        };
    };
    headerView->FirstBlcok = pushing(QStringLiteral("ZhuanxianViewController"));
    headerView->SecondBlcok = pushing(QStringLiteral("HuoyuanViewController"));
    headerView->ThirdBlcok = pushing(QStringLiteral("CheyuanViewController"));
    headerView->ForthBlcok = [] {
        QPMAlertController::alertWithOKTitle(QString(), QStringLiteral("敬请期待！"),
                                             kit::AlertController::Style::Alert);
    };
}

void FirstViewController::createTableView()
{
    auto *listArea = new QWidget(view());
    listArea->setGeometry(0, kBarHeight, kit::Screen::width(), kit::Screen::height() - kBarHeight - kTabBarHeight);
    PagedList<FirstModel> &companies = makeList(
        listArea,
        {.mode = PagedListCore::Mode::OnePage, .tableName = QStringLiteral("firstTableView"), .background = Qt::white});
    // Rows only from an array with a code other than 0.
    companies.setRowsOf([](const ReplyEnvelope &reply) -> std::optional<QList<FirstModel>> {
        if (reply.code() == 0 || reply.result().typeId() != QMetaType::QVariantList)
            return std::nullopt;
        return modelsWithArray<FirstModel>(reply.resultList());
    });
    firstTableView = companies.tableView();
}

void FirstViewController::pushScene(const QString &identifier)
{
    auto screen = kit::Storyboard::instantiate(QStringLiteral("Main"), identifier);
    if (screen && navigationController())
        navigationController()->pushViewController(screen, true);
}

void FirstViewController::loadHeaderImage()
{
    const std::weak_ptr<FirstViewController> weakSelf = sharedAs<FirstViewController>();
    api::app_login::io_first_page_img(
        [weakSelf](const ReplyEnvelope &reply) {
            if (auto self = weakSelf.lock())
                self->bannersAnswered(reply);
        },
        [](const RequestError &error) { qCInfo(lcApp).noquote() << "banner request failed:" << error.description; });
}

void FirstViewController::bannersAnswered(const ReplyEnvelope &reply)
{
    if (reply.code() == 2)
        return;
    if (reply.code() != 1) {
        QPMAlertController::alertWithOKTitle(QStringLiteral("提示"), QStringLiteral("网络出错，请重新请求。"),
                                             kit::AlertController::Style::Alert);
        return;
    }
    QStringList urls;
    const QVariantMap img = reply.resultMap().value(QStringLiteral("img")).toMap();
    for (const QVariant &url : img)
        urls << url.toString();
    if (headerView)
        headerView->setImageArray(urls);
}

// A pull-down reloads the banners with the companies.
void FirstViewController::requestWithParams(const PageRequest &, PagedListCore::Answered answered,
                                            PagedListCore::Failed failed)
{
    loadHeaderImage();
    api::app_recommend::io_recommend_list(std::move(answered), std::move(failed));
}

void FirstViewController::configureCell(FirstTableViewCell &cell, const FirstModel &row) { cell.configure(row); }

qreal FirstViewController::heightForRowAtIndexPath(kit::TableView *, const kit::IndexPath &)
{
    return kit::Screen::h(250);
}

qreal FirstViewController::heightForHeaderInSection(kit::TableView *, int) { return kit::Screen::h(942); }

qreal FirstViewController::heightForFooterInSection(kit::TableView *, int) { return 0.1; }

QWidget *FirstViewController::viewForHeaderInSection(kit::TableView *, int) { return headerView; }

void FirstViewController::didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    auto detail = kit::Storyboard::instantiateAs<FirstDetailViewController>(
        QStringLiteral("Main"), QStringLiteral("FirstDetailViewController"));
    if (!detail || !navigationController())
        return;
    detail->setCust_id(dataArray().at(indexPath.row).cust_id);
    navigationController()->pushViewController(detail, true);
}
