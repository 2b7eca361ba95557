#pragma once
// A paged list on screen for the tests of the list-screen core: rows "第 N 行" asked page by page
// from the stand-in's scripted action kPageAction, with the gestures that drive it.
#include "common/BaseViewController.h"
#include "common/PagedList.h"
#include "kit/views/TableViewDataSource.h"

#include <QVariantMap>

namespace kit {
class ScrollView;
} // namespace kit
namespace standin {
class Server;
} // namespace standin

namespace harness {

// The action the fixture's pages are asked from; it answers only what a test scripts.
extern const QString kPageAction;

struct FixtureRow
{
    QString id; // the cursor of the next page
    QString title;
};

// Sends {page} for page 1 and {page, action "next", last_id = cursor} for next pages; reads the
// rows from an array `result`; a text `result` is no page and is shown in a plain alert.
class PagedListScreen : public BaseViewController, public kit::TableViewDataSource
{
public:
    explicit PagedListScreen(int pageSize = 10) : m_pageSize(pageSize) {}

    PagedList<FixtureRow> &list() { return *m_list; }
    kit::TableView *table() const { return m_list->tableView(); }

    int numberOfRowsInSection(kit::TableView *, int) override { return m_list->rowCount(); }
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    int m_pageSize;
    std::unique_ptr<PagedList<FixtureRow>> m_list;
};

// The envelope of a page of `count` rows numbered from `first` (ids "r<n>", titles "第 <n> 行").
QVariantMap pageOfRows(int first, int count);
// Queues that page as the stand-in's next answer to kPageAction.
void scriptPage(standin::Server &server, int first, int count, int delayMs = 0);

// Drags the content by `by` from `from` with the finger resting before it lifts (no glide).
void drag(QWidget *widget, QPoint from, QPoint by);
// Pulls the content down from its top past the header and lets go.
void pullDown(kit::ScrollView *scrollView);
// Scrolls to the end of the content, pulls up past the footer and lets go.
void pullUp(kit::ScrollView *scrollView);

} // namespace harness
