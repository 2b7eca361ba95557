#pragma once
// What every list screen shares whatever its rows: its table laid over a host view and styled once, the
// screen as the table's data source and delegate, and the pages sent through the screen's one request
// hook (none for a list of the user's own while nobody is logged in). See ListScreen.
#include "common/BaseViewController.h"
#include "common/PagedListCore.h"
#include "common/Palette.h"
#include "kit/views/TableView.h"
#include "kit/views/TableViewDataSource.h"
#include "kit/views/TableViewDelegate.h"

#include <QColor>
#include <QString>

#include <optional>

// How a list screen's table looks and what its list asks.
struct ListOptions
{
    PagedListCore::Mode mode = PagedListCore::Mode::PagesBelow;
    QString tableName = QStringLiteral("tableview");
    kit::TableView::SeparatorStyle separators = kit::TableView::SeparatorStyle::None;
    QColor background = palette::pageGrey();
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
    // For a list of the user's own, in requestWithParams: who the page is asked for, or nothing while no
    // identity is stored; then nothing is to be sent, and the list hears an empty page.
    //     if (const auto identity = identityOrEmptyPage(answered))
    //         api::app_bill::get_order_ts_pay_list(*identity, page.page, std::move(answered), std::move(failed));
    std::optional<api::Identity> identityOrEmptyPage(const PagedListCore::Answered &answered);

    // Lays `list`'s table over the whole of `host`, styles it, makes this screen its data source and
    // delegate, and sends the list's pages through requestWithParams.
    void setUpList(PagedListCore &list, QWidget *host, const ListOptions &options);

    // Back on view, the list asks again for what it lost out of view. A screen that lost more of its own asks for
    // it here too, after calling this.
    virtual void cameBackOnView();

private:
    PagedListCore *m_core = nullptr;
};
