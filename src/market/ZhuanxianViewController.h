#pragma once
// The dedicated-line list (专线): the freight lines that logistics companies run, page by page, sorted with
// the sort drop-down and narrowed with the line filter panel. A row calls its company or opens the line's
// detail. The parameters live as long as the screen: sort and confirmed filters stay across refreshes.
#include "common/PagedList.h"
#include "kit/controllers/ViewController.h"
#include "kit/views/TableView.h"
#include "kit/views/TableViewDataSource.h"
#include "kit/views/TableViewDelegate.h"
#include "market/LineListModel.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>

class LineFilterView;
class SortListView;
namespace kit {
class ImageView;
class Label;
} // namespace kit

class ZhuanxianViewController : public kit::ViewController,
                                public kit::TableViewDataSource,
                                public kit::TableViewDelegate
{
    Q_OBJECT
public:
    ZhuanxianViewController();
    ~ZhuanxianViewController() override;

    const QList<LineListModel> &dataArray() const;
    kit::TableView *tableview() const;
    const QVariantMap &selectedParams() const { return m_selectedParams; }
    int page() const;

    void back();
    void SortClicked();
    void shaixuanClicked();
    // Dials a row's phone text whole, without its spaces.
    static void dial(const QString &phone);

    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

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

private:
    QWidget *makeConditionBar(QWidget *parent);
    void createSortList();
    void createFilterView();
    void requestWithParams(const PageRequest &page, PagedListCore::Answered answered, PagedListCore::Failed failed);
    std::optional<QList<LineListModel>> rowsOf(const ReplyEnvelope &reply);
    void sortChosen(const QString &title, const QString &value);
    void filterConfirmed(const QVariantMap &choice);
    void showSortState(bool open);

    std::unique_ptr<PagedList<LineListModel>> m_list;
    QVariantMap m_selectedParams;
};
