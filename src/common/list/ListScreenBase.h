#pragma once
// What every list screen shares whatever its rows: its table laid over a host view and styled once, the
// screen as the table's data source and delegate, and the pages sent through the screen's one request
// hook (none for a list of the user's own while nobody is logged in). See ListScreen.
#include "common/BaseViewController.h"
#include "common/PagedListCore.h"
#include "kit/views/TableView.h"
#include "kit/views/TableViewDataSource.h"
#include "kit/views/TableViewDelegate.h"

#include <QColor>
#include <QString>

// How a list screen's table looks and what its list asks.
struct ListOptions
{
    PagedListCore::Mode mode = PagedListCore::Mode::PagesBelow;
    // A list of the logged-in user's own: while no `user_no` is stored it sends nothing and shows an
    // empty page.
    bool needsUser = false;
    QString tableName = QStringLiteral("tableview");
    kit::TableView::SeparatorStyle separators = kit::TableView::SeparatorStyle::None;
    QColor background{0xf2, 0xf2, 0xf2};
};

class ListScreenBase : public BaseViewController, public kit::TableViewDataSource, public kit::TableViewDelegate
{
    Q_OBJECT
public:
    ~ListScreenBase() override;

    // The list's table; null before the list is made.
    kit::TableView *tableview() const;

protected:
    // Sends one page through the screen's service function; exactly one of the two blocks runs later.
    virtual void requestWithParams(const PageRequest &page, PagedListCore::Answered answered,
                                   PagedListCore::Failed failed)
        = 0;

    // Lays `list`'s table over the whole of `host`, styles it, makes this screen its data source and
    // delegate, and sends the list's pages through requestWithParams.
    void setUpList(PagedListCore &list, QWidget *host, const ListOptions &options);

private:
    PagedListCore *m_core = nullptr;
};
