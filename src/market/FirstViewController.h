#pragma once
// The home tab: its own bar with the city button, the banner and entry header, and the recommended
// logistics companies. Open to guests: nothing about the user is sent.
#include "common/list/ListScreen.h"
#include "market/FirstModel.h"
#include "market/FirstTableViewCell.h"

#include <QPointer>

class HeaderView;
class QPushButton;
class ReplyEnvelope;
struct RequestError;

namespace kit {
class ImageView;
class TableView;
} // namespace kit

// The companies come as one page, reloaded with the banners by a pull-down; what was lost while the tab was out of
// view is asked for again when it is back.
class FirstViewController : public ListScreen<FirstModel, FirstTableViewCell>
{
    Q_OBJECT
public:
    void loadHeaderImage();

    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(kit::TableView *tableView, int section) override;
    qreal heightForFooterInSection(kit::TableView *tableView, int section) override;
    QWidget *viewForHeaderInSection(kit::TableView *tableView, int section) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

    QWidget *NavBar = nullptr;
    QPushButton *btn = nullptr;
    kit::ImageView *iconview = nullptr;
    QPointer<HeaderView> headerView;
    // The list's table.
    kit::TableView *firstTableView = nullptr;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void cameBackOnView() override;
    void requestWithParams(const PageRequest &page, PagedListCore::Answered answered,
                           PagedListCore::Failed failed) override;
    void configureCell(FirstTableViewCell &cell, const FirstModel &row) override;

private:
    void createNavBar();
    void createLeftBarBtn();
    void createHeaderView();
    void createTableView();
    void pushScene(const QString &identifier);
    void bannersAnswered(const ReplyEnvelope &reply);
    void bannersFailed(const RequestError &error);

    // The banners' last load was lost in transport while the tab was out of view.
    bool m_bannersLostOutOfView = false;
};
