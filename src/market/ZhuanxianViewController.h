#pragma once
// The dedicated-line list (专线): the freight lines that logistics companies run, page by page, sorted with
// the sort drop-down and narrowed with the line filter panel. A row calls its company or opens the line's
// detail. The parameters live as long as the screen: sort and confirmed filters stay across refreshes.
#include "api/AppLineService.h"
#include "common/list/ListScreen.h"
#include "market/FilterSetAside.h"
#include "market/LineListModel.h"
#include "market/LineListTableViewCell.h"

#include <QPointer>

#include <memory>

class LineFilterView;
class SortListView;
namespace kit {
class ImageView;
class Label;
} // namespace kit

class ZhuanxianViewController : public ListScreen<LineListModel, LineListTableViewCell>
{
    Q_OBJECT
public:
    ZhuanxianViewController();
    ~ZhuanxianViewController() override;

    const api::app_line::ListParams &selectedParams() const { return m_params; }

    void back();
    void SortClicked();
    void shaixuanClicked();

    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

    QWidget *contentview = nullptr;
    kit::Label *sortLabel = nullptr;
    kit::ImageView *sortDownIcon = nullptr;
    QPointer<SortListView> sortlistView;
    QPointer<LineFilterView> filerView;
    bool sortSelected = false;
    QString user_no;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The page and its cursor go into the parameters, which are sent whole.
    void requestWithParams(const PageRequest &page, PagedListCore::Answered answered,
                           PagedListCore::Failed failed) override;
    void configureCell(LineListTableViewCell &cell, const LineListModel &row) override;

private:
    QWidget *makeConditionBar(QWidget *parent);
    void createSortList();
    void createFilterView();
    static std::optional<QList<LineListModel>> rowsOf(const ReplyEnvelope &reply);
    void sortChosen(const QString &title, const QString &value);
    void filterConfirmed(const api::app_line::LineFilter &choice);
    void showSortState(bool open);

    api::app_line::ListParams m_params;
    FilterSetAside<api::app_line::LineFilter> m_filterSetAside;
};
