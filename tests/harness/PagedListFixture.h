#pragma once
// A paged list on screen for the tests of the list-screen core: rows "第 N 行" asked page by page
// from the stand-in's scripted action kPageAction, with the gestures that drive it; and what every list
// screen's test waits for and taps.
#include "common/list/ListScreen.h"
#include "kit/views/TableViewCell.h"

#include <QVariantMap>

namespace kit {
class ScrollView;
class TableView;
} // namespace kit
namespace standin {
class Server;
} // namespace standin

namespace harness {

// The action the fixture's pages are asked from; it answers only what a test scripts.
extern const QString kPageAction;

struct FixtureRow
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
public:
    QString id; // the cursor of the next page
    QString title;
};

// Sends {page} for page 1 and {page, action "next", last_id = cursor} for next pages (as a list of the
// user's own: only while an identity is stored); reads the rows from an array `result` (the list
// screen's own reader); a text `result` is no page and is shown in a plain alert.
class PagedListScreen : public ListScreen<FixtureRow, kit::TableViewCell>
{
public:
    explicit PagedListScreen(int pageSize = 10, ListOptions options = {}, bool ofUser = false)
        : m_pageSize(pageSize),
          m_options(std::move(options)),
          m_ofUser(ofUser)
    {}

    kit::TableView *table() const { return tableview(); }

protected:
    void viewDidLoad() override;
    void requestWithParams(const PageRequest &page, PagedListCore::Answered answered,
                           PagedListCore::Failed failed) override;
    void configureCell(kit::TableViewCell &cell, const FixtureRow &row) override;

private:
    int m_pageSize;
    ListOptions m_options;
    bool m_ofUser;
};

// The envelope of a page of `count` rows numbered from `first` (ids "r<n>", titles "第 <n> 行").
QVariantMap pageOfRows(int first, int count);
// Queues that page as the stand-in's next answer to kPageAction.
void scriptPage(standin::Server &server, int first, int count, int delayMs = 0);

// The page-1 footer rule as a test's data table: the rows of the first page and whether the footer shows after
// it, the rows of the next page (-1: no load-more) and whether it shows after that. A short first page has no
// footer, a full one has; a short next page takes it away, a full one keeps it.
void addFooterRuleRows();

// Whether the table's header or footer is refreshing.
bool isLoading(kit::TableView *table);
// Waits until the table's loads have answered; false without a table.
bool waitForList(kit::TableView *table);
// Taps the row of `table` that shows `text` in one of its visible labels (scrolled into view first).
bool tapRowShowing(kit::TableView *table, const QString &text);

// Drags the content by `by` from `from` with the finger resting before it lifts (no glide).
void drag(QWidget *widget, QPoint from, QPoint by);
// Pulls the content down from its top past the header and lets go.
void pullDown(kit::ScrollView *scrollView);
// Scrolls to the end of the content, pulls up past the footer and lets go.
void pullUp(kit::ScrollView *scrollView);

} // namespace harness
