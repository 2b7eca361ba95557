#pragma once
// The open bills of one client, page by page. Each row confirms the receipt of its bill through a dialog
// showing the amount; a tapped row opens the completed order detail of that bill.
#include "common/OneAtATime.h"
#include "common/list/ListScreen.h"
#include "waybill/MyClentTableViewCell.h"
#include "waybill/MyClientOrderBillModel.h"
#include "waybill/MyReceivableModel.h"

#include <QPointer>

#include <memory>

class QPushButton;

class MyClientViewController : public ListScreen<MyClientOrderBillModel, MyClentTableViewCell>
{
    Q_OBJECT
public:
    MyClientViewController();
    ~MyClientViewController() override;

    // The client's name, shown as the title, and the client's row, whose name filters the bills; set
    // before the screen loads.
    void setTitleString(const QString &title) { titleString = title; }
    void setModel(const MyReceivableModel &client) { model = client; }
    QString titleString;
    MyReceivableModel model;

    // The dialog that asks to confirm the amount of `bill`, over a dimmed screen; none while a confirmation
    // is on its way.
    void confirmReceipt(const MyClientOrderBillModel &bill, QPushButton *rowButton = nullptr);
    // Tells the service the money of `bill` was received, unless a confirmation is on its way (the row's
    // button, when given, is inactive meanwhile); the list stays as it is.
    void requestWithConfirm(const MyClientOrderBillModel &bill, QPushButton *rowButton = nullptr);

    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void requestWithParams(const PageRequest &page, PagedListCore::Answered answered,
                           PagedListCore::Failed failed) override;
    void configureCell(MyClentTableViewCell &cell, const MyClientOrderBillModel &bill) override;

private:
    void showConfirmOutcome(const ReplyEnvelope &reply);

    OneAtATime m_confirm;
};
