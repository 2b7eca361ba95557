#include "waybill/OrderBillsViewController.h"

#include "api/AppBillService.h"
#include "common/Feedback.h"
#include "common/FlatColors.h"
#include "common/KeyValueCoding.h"
#include "common/LoginState.h"
#include "common/PositionGate.h"
#include "common/QPMAlertController.h"
#include "common/list/ListRules.h"
#include "kit/controllers/NavigationController.h"
#include "kit/core/Log.h"
#include "kit/views/Screen.h"
#include "kit/views/TableView.h"
#include "waybill/DaiyunshuDetailViewController.h"
#include "waybill/DaiyunshuSubTableViewCell.h"
#include "waybill/OrderCallSheet.h"
#include "waybill/OrderdetailViewController.h"
#include "waybill/WaybillListRules.h"
#include "waybill/WaybillState.h"
#include "waybill/YiwanchengDetailViewController.h"
#include "waybill/YiwanchengTableViewCell.h"

#include <QPushButton>
#include <QVBoxLayout>

using waybill::TransportAction;
using waybill::WaybillState;

namespace {

const QString kOrderCell = QStringLiteral("DaiyunshuSubTableViewCell");
const QString kCompletedCell = QStringLiteral("YiwanchengTableViewCell");

template<class Detail>
std::shared_ptr<kit::ViewController> detailWith(const DaiyunshuSubModel &order)
{
    auto detail = std::make_shared<Detail>();
    detail->setModel(order);
    return detail;
}

// The detail screen of an order, by the state of its waybill.
std::shared_ptr<kit::ViewController> detailOf(WaybillState state, const DaiyunshuSubModel &order)
{
    switch (state) {
    case WaybillState::Waiting:
        return detailWith<DaiyunshuDetailViewController>(order);
    case WaybillState::Travelling:
        return detailWith<OrderdetailViewController>(order);
    case WaybillState::Completed:
        break;
    }
    return detailWith<YiwanchengDetailViewController>(order);
}

} // namespace

OrderBillsViewController::OrderBillsViewController()
    : m_gate(PositionGate::make(PositionGate::City::FromFix,
                                [this] { requestURL(waybill::actionOfState(state), paramModel); }))
{
    setHidesBottomBarWhenPushed(true);
}

OrderBillsViewController::~OrderBillsViewController() = default;

const QList<DaiyunshuSubModel> &OrderBillsViewController::dataArray() const
{
    static const QList<DaiyunshuSubModel> none;
    return m_list ? m_list->rows() : none;
}

kit::TableView *OrderBillsViewController::tableview() const { return m_list ? m_list->tableView() : nullptr; }

void OrderBillsViewController::loadView()
{
    QWidget *view = makeFilledView(colorWithHexCode(QStringLiteral("#f2f2f2")));
    m_list = std::make_unique<PagedList<DaiyunshuSubModel>>(view);
    kit::TableView *table = m_list->tableView();
    table->setObjectName(QStringLiteral("tableview"));
    table->setSeparatorStyle(kit::TableView::SeparatorStyle::None);
    table->setBackgroundColor(colorWithHexCode(QStringLiteral("#f2f2f2")));
    table->registerClass<DaiyunshuSubTableViewCell>(kOrderCell);
    table->registerClass<YiwanchengTableViewCell>(kCompletedCell);
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table);
    setView(view);
}

void OrderBillsViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    navigationItem()->setTitle(titleStr);
    kit::TableView *table = m_list->tableView();
    table->setDataSource(std::weak_ptr<kit::TableViewDataSource>(sharedAs<OrderBillsViewController>()));
    table->setDelegate(std::weak_ptr<kit::TableViewDelegate>(sharedAs<OrderBillsViewController>()));
    m_list->setRequest([this](const PageRequest &page, PagedListCore::Answered answered, PagedListCore::Failed failed) {
        requestWithParams(page, std::move(answered), std::move(failed));
    });
    m_list->setRowsOf([this](const ReplyEnvelope &reply) { return rowsOf(reply); });
    m_list->setFooterRule(firstPageCountFooter());
    m_list->beginRefreshing();
}

void OrderBillsViewController::back()
{
    if (kit::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void OrderBillsViewController::requestWithParams(const PageRequest &page, PagedListCore::Answered answered,
                                                 PagedListCore::Failed failed)
{
    const auto identity = LoginState::identity();
    if (!identity) {
        answerWithoutRequest(this, std::move(answered));
        return;
    }
    api::app_bill::get_order_main_by_ts_no(*identity, waybill::statusOfTitle(titleStr), page.page, ts_no,
                                           std::move(answered), std::move(failed));
}

// Code 1 brings the orders under `order` of an object result (none from any other shape); any other code
// asks the user to try again, whatever the service said.
std::optional<QList<DaiyunshuSubModel>> OrderBillsViewController::rowsOf(const ReplyEnvelope &reply)
{
    if (!reply.isSuccess()) {
        QPMAlertController::alertWithOKTitle(QStringLiteral("提示"), QStringLiteral("网络出错，请重新请求。"),
                                             kit::AlertController::Style::Alert);
        return std::nullopt;
    }
    return modelsWithArray<DaiyunshuSubModel>(reply.resultMap().value(QStringLiteral("order")).toList());
}

int OrderBillsViewController::numberOfRowsInSection(kit::TableView *, int) { return int(dataArray().size()); }

kit::TableViewCell *OrderBillsViewController::cellForRowAtIndexPath(kit::TableView *tableView,
                                                                    const kit::IndexPath &indexPath)
{
    const DaiyunshuSubModel &order = dataArray().at(indexPath.row);
    if (waybill::stateOfTitle(titleStr) == WaybillState::Completed)
        return completedCell(tableView, order);
    return orderCell(tableView, order);
}

kit::TableViewCell *OrderBillsViewController::orderCell(kit::TableView *tableView, const DaiyunshuSubModel &order)
{
    auto *cell = static_cast<DaiyunshuSubTableViewCell *>(tableView->dequeueReusableCellWithIdentifier(kOrderCell));
    cell->setModel(order);
    const QString action = waybill::stateOfTitle(titleStr) == WaybillState::Waiting ? QStringLiteral("开始运输")
                                                                                    : QStringLiteral("运达");
    cell->StartTransportBtn->setText(action);
    const std::weak_ptr<OrderBillsViewController> screen = sharedAs<OrderBillsViewController>();
    cell->startBlock = [screen, order, action] {
        if (const auto self = screen.lock())
            self->startOrder(action, order);
    };
    cell->callBlock = [screen, order] {
        if (const auto self = screen.lock())
            presentOrderCallSheet(self.get(), order.custom_tel, order.receiver_tel);
    };
    return cell;
}

kit::TableViewCell *OrderBillsViewController::completedCell(kit::TableView *tableView, const DaiyunshuSubModel &order)
{
    auto *cell = static_cast<YiwanchengTableViewCell *>(tableView->dequeueReusableCellWithIdentifier(kCompletedCell));
    cell->setModel(order);
    const std::weak_ptr<OrderBillsViewController> screen = sharedAs<OrderBillsViewController>();
    cell->CallBlock = [screen, order] {
        if (const auto self = screen.lock())
            presentOrderCallSheet(self.get(), order.custom_tel, order.receiver_tel);
    };
    return cell;
}

qreal OrderBillsViewController::heightForRowAtIndexPath(kit::TableView *, const kit::IndexPath &)
{
    return kit::Screen::h(waybill::stateOfTitle(titleStr) == WaybillState::Completed ? 490 : 450);
}

void OrderBillsViewController::didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (kit::NavigationController *navigation = navigationController())
        navigation->pushViewController(detailOf(waybill::stateOfTitle(titleStr), dataArray().at(indexPath.row)), true);
}

void OrderBillsViewController::startOrder(const QString &action, const DaiyunshuSubModel &order)
{
    state = action;
    paramModel = order;
    judgeLocationService();
}

void OrderBillsViewController::judgeLocationService() { m_gate->judgeLocationService(this); }

void OrderBillsViewController::requestURL(TransportAction action, const DaiyunshuSubModel &order)
{
    const auto identity = LoginState::identity();
    if (!identity)
        return;
    const auto self = sharedAs<OrderBillsViewController>();
    auto answered = [self, action](const ReplyEnvelope &reply) { self->showOutcome(action, reply); };
    auto failed = [](const RequestError &error) { qCInfo(lcApp).noquote() << error.description; };
    const api::app_bill::Target target{ts_no, api::app_bill::Order{order.order_no, order.pre_orderno}};
    const api::app_bill::Position position{PositionGate::storedLatitude(), PositionGate::storedLongitude()};
    if (action == TransportAction::Start)
        api::app_bill::start_transport(*identity, target, position, answered, failed);
    else
        api::app_bill::confirm_arrival(*identity, target, position, answered, failed);
}

void OrderBillsViewController::showOutcome(TransportAction action, const ReplyEnvelope &reply)
{
    if (!reply.isSuccess()) {
        feedback::showCentred(waybill::refusedText(action));
        return;
    }
    feedback::showCentred(waybill::doneText(action));
    m_list->beginRefreshing();
}
