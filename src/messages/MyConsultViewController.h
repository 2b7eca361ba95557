#pragma once
// 我的咨询: the driver's consultations, ten at a time, each with the shipper, the latest message, the route,
// the goods and the time. A tap opens the thread; coming back leaves the list as it was (a pull-down reloads).
#include "common/list/ListScreen.h"
#include "messages/ConsultListTableViewCell.h"
#include "messages/MyConsultListModel.h"

class MyConsultViewController : public ListScreen<MyConsultListModel, ConsultListTableViewCell>
{
    Q_OBJECT
public:
    MyConsultViewController();

    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestWithParams(const PageRequest &page, PagedListCore::Answered answered,
                           PagedListCore::Failed failed) override;
    void configureCell(ConsultListTableViewCell &cell, const MyConsultListModel &row) override;
};
