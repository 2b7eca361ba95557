#include "waybill/MyClientViewController.h"

#include "api/AppBillService.h"
#include "common/Feedback.h"
#include "common/FlatColors.h"
#include "common/LoginState.h"
#include "common/WrongSecretView.h"
#include "common/list/ListRules.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/Storyboard.h"
#include "kit/core/Log.h"
#include "kit/views/DimmingView.h"
#include "kit/views/Screen.h"
#include "waybill/MyClentTableViewCell.h"
#include "waybill/TransportAction.h"
#include "waybill/WaybillListRules.h"
#include "waybill/YiwanchengDetailViewController.h"

#include <QLabel>
#include <QPushButton>

using kit::Screen;

namespace {

const QString kCellIdentifier = QStringLiteral("MyClentTableViewCell");

// Takes the dimming off the screen; deleted once the dialog's own event is over.
void removeDimming(const QPointer<QWidget> &dimming)
{
    if (!dimming)
        return;
    dimming->hide();
    dimming->deleteLater();
}

} // namespace

MyClientViewController::MyClientViewController() = default;

MyClientViewController::~MyClientViewController() = default;

const QList<MyClientOrderBillModel> &MyClientViewController::dataArray() const
{
    static const QList<MyClientOrderBillModel> none;
    return m_list ? m_list->rows() : none;
}

kit::TableView *MyClientViewController::tableview() const { return m_list ? m_list->tableView() : nullptr; }

void MyClientViewController::loadView()
{
    QWidget *view = makeFilledView(colorWithHexCode(QStringLiteral("#f2f2f2")));
    m_list = std::make_unique<PagedList<MyClientOrderBillModel>>(view);
    m_list->tableView()->registerClass<MyClentTableViewCell>(kCellIdentifier);
    waybill::fillViewWithTable(view, m_list->tableView());
    setView(view);
}

void MyClientViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    navigationItem()->setTitle(titleString);
    kit::TableView *table = m_list->tableView();
    table->setDataSource(std::weak_ptr<kit::TableViewDataSource>(sharedAs<MyClientViewController>()));
    table->setDelegate(std::weak_ptr<kit::TableViewDelegate>(sharedAs<MyClientViewController>()));
    m_list->setRequest([this](const PageRequest &page, PagedListCore::Answered answered, PagedListCore::Failed failed) {
        requestWithParams(page, std::move(answered), std::move(failed));
    });
    // A message in the result is not shown: the list simply gains no rows.
    m_list->setRowsOf(&rowsUnderList<MyClientOrderBillModel>);
    m_list->beginRefreshing();
}

void MyClientViewController::requestWithParams(const PageRequest &page, PagedListCore::Answered answered,
                                               PagedListCore::Failed failed)
{
    const auto identity = LoginState::identity();
    if (!identity) {
        answerWithoutRequest(this, std::move(answered));
        return;
    }
    api::app_bill::get_user_order_ts_pay_list(*identity, page.page, model.custom_name, std::move(answered),
                                              std::move(failed));
}

int MyClientViewController::numberOfRowsInSection(kit::TableView *, int) { return int(dataArray().size()); }

kit::TableViewCell *MyClientViewController::cellForRowAtIndexPath(kit::TableView *tableView,
                                                                  const kit::IndexPath &indexPath)
{
    auto *cell = static_cast<MyClentTableViewCell *>(tableView->dequeueReusableCellWithIdentifier(kCellIdentifier));
    const MyClientOrderBillModel bill = dataArray().at(indexPath.row);
    const std::weak_ptr<MyClientViewController> screen = sharedAs<MyClientViewController>();
    cell->confirmBlock = [screen, bill] {
        if (const auto self = screen.lock())
            self->confirmReceipt(bill);
    };
    cell->setModel(bill);
    return cell;
}

qreal MyClientViewController::heightForRowAtIndexPath(kit::TableView *, const kit::IndexPath &)
{
    return Screen::height() * 194.0 / 736.0;
}

void MyClientViewController::didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    auto detail = std::make_shared<YiwanchengDetailViewController>();
    detail->setClientModel(dataArray().at(indexPath.row));
    if (kit::NavigationController *navigation = navigationController())
        navigation->pushViewController(detail, true);
}

void MyClientViewController::confirmReceipt(const MyClientOrderBillModel &bill)
{
    QWidget *screenView = view();
    QPointer<QWidget> dimming = new kit::DimmingView(0.4, screenView);
    dimming->setObjectName(QStringLiteral("confirmDimming"));
    dimming->setGeometry(screenView->rect());
    auto *dialog = kit::Nib::loadAs<WrongSecretView>(QStringLiteral("WrongSecretView"));
    if (!dialog) {
        removeDimming(dimming);
        return;
    }
    dialog->resize(qRound(Screen::width() * 300.0 / 414.0), qRound(Screen::height() * 5.0 / 24.0));
    dialog->titleLabel->setText(QStringLiteral("请确认收款金额"));
    dialog->titleLabel->setFont(Screen::font(14));
    dialog->titleLabel->setStyleSheet(QStringLiteral("color:black;"));
    dialog->contentLabel->setText(QStringLiteral("¥ ") + bill.banlance_fee01);
    dialog->contentLabel->setFont(Screen::font(15));
    dialog->secondBtn->setText(QStringLiteral("确定"));
    dialog->closeBlock = [dimming](bool) { removeDimming(dimming); };
    const std::weak_ptr<MyClientViewController> screen = sharedAs<MyClientViewController>();
    dialog->confirmBlock = [screen, bill, dimming] {
        if (const auto self = screen.lock())
            self->requestWithConfirm(bill);
        removeDimming(dimming);
    };
    dialog->setParent(dimming);
    dialog->move(dimming->rect().center() - dialog->rect().center());
    dimming->show();
    dialog->show();
    dimming->raise();
}

void MyClientViewController::requestWithConfirm(const MyClientOrderBillModel &bill)
{
    const auto identity = LoginState::identity();
    if (!identity)
        return;
    const std::weak_ptr<MyClientViewController> screen = sharedAs<MyClientViewController>();
    api::app_bill::conform_get_pay(
        *identity, bill.order_no,
        [screen](const ReplyEnvelope &reply) {
            if (const auto self = screen.lock())
                self->showConfirmOutcome(reply);
        },
        // A confirmation lost in transport shows nothing: the dialog is already gone.
        [](const RequestError &) {});
}

void MyClientViewController::showConfirmOutcome(const ReplyEnvelope &reply)
{
    feedback::showCentredOn(view(), reply.isSuccess() ? QStringLiteral("确认收款") : QStringLiteral("确认失败"));
}
