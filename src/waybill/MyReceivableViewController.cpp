#include "waybill/MyReceivableViewController.h"

#include "api/AppBillService.h"
#include "common/FlatColors.h"
#include "common/LoginState.h"
#include "common/PlainAlert.h"
#include "common/list/ListRules.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/TabBarController.h"
#include "kit/views/Screen.h"
#include "waybill/MyClientViewController.h"
#include "waybill/MyReceivableTableViewCell.h"
#include "waybill/WaybillListRules.h"

namespace {

const QString kCellIdentifier = QStringLiteral("MyReceivableTableViewCell");

} // namespace

MyReceivableViewController::MyReceivableViewController()
{
    navigationItem()->setTitle(QStringLiteral("我的应收"));
    setHidesBottomBarWhenPushed(true);
}

MyReceivableViewController::~MyReceivableViewController() = default;

const QList<MyReceivableModel> &MyReceivableViewController::dataArray() const
{
    static const QList<MyReceivableModel> none;
    return m_list ? m_list->rows() : none;
}

kit::TableView *MyReceivableViewController::tableview() const { return m_list ? m_list->tableView() : nullptr; }

void MyReceivableViewController::loadView()
{
    QWidget *view = makeFilledView(colorWithHexCode(QStringLiteral("#f2f2f2")));
    m_list = std::make_unique<PagedList<MyReceivableModel>>(view);
    m_list->tableView()->registerClass<MyReceivableTableViewCell>(kCellIdentifier);
    waybill::fillViewWithTable(view, m_list->tableView());
    setView(view);
}

void MyReceivableViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    kit::TableView *table = m_list->tableView();
    table->setDataSource(std::weak_ptr<kit::TableViewDataSource>(sharedAs<MyReceivableViewController>()));
    table->setDelegate(std::weak_ptr<kit::TableViewDelegate>(sharedAs<MyReceivableViewController>()));
    m_list->setRequest([this](const PageRequest &page, PagedListCore::Answered answered, PagedListCore::Failed failed) {
        requestWithParams(page, std::move(answered), std::move(failed));
    });
    m_list->setRowsOf(&rowsUnderList<MyReceivableModel>);
    // The service's message, whatever the code; the list keeps its rows.
    m_list->setRefused([this](const ReplyEnvelope &reply) {
        if (reply.resultIsText())
            presentPlainAlert(this, reply.resultText());
    });
    m_list->beginRefreshing();
}

void MyReceivableViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (kit::TabBarController *tabs = tabBarController())
        tabs->setTabBarHidden(true);
}

void MyReceivableViewController::requestWithParams(const PageRequest &page, PagedListCore::Answered answered,
                                                   PagedListCore::Failed failed)
{
    const auto identity = LoginState::identity();
    if (!identity) {
        answerWithoutRequest(this, std::move(answered));
        return;
    }
    api::app_bill::get_order_ts_pay_list(*identity, page.page, std::move(answered), std::move(failed));
}

int MyReceivableViewController::numberOfRowsInSection(kit::TableView *, int) { return int(dataArray().size()); }

kit::TableViewCell *MyReceivableViewController::cellForRowAtIndexPath(kit::TableView *tableView,
                                                                      const kit::IndexPath &indexPath)
{
    auto *cell
        = static_cast<MyReceivableTableViewCell *>(tableView->dequeueReusableCellWithIdentifier(kCellIdentifier));
    cell->setModel(dataArray().at(indexPath.row));
    return cell;
}

qreal MyReceivableViewController::heightForRowAtIndexPath(kit::TableView *, const kit::IndexPath &)
{
    return kit::Screen::height() * 70.0 / 736.0;
}

void MyReceivableViewController::didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    const MyReceivableModel &row = dataArray().at(indexPath.row);
    auto bills = std::make_shared<MyClientViewController>();
    bills->setTitleString(row.custom_name);
    bills->setModel(row);
    if (kit::NavigationController *navigation = navigationController())
        navigation->pushViewController(bills, true);
}
