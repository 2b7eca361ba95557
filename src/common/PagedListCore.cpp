#include "common/PagedListCore.h"

#include "common/Feedback.h"
#include "kit/core/Log.h"
#include "kit/views/RefreshFooter.h"
#include "kit/views/RefreshHeader.h"
#include "kit/views/TableView.h"

PagedListCore::FooterRule PagedListCore::fullPageFooter(int pageSize)
{
    return [pageSize](const PageOutcome &outcome) -> std::optional<bool> {
        if (!outcome.batch)
            return std::nullopt;
        return *outcome.batch >= pageSize && outcome.total >= pageSize;
    };
}

PagedListCore::PagedListCore(QWidget *parent) : m_table(new kit::TableView(parent))
{
    new kit::RefreshHeader(m_table, whileAlive(std::function<void()>([this] { refresh(); })));
    auto *footer = new kit::RefreshFooter(m_table, whileAlive(std::function<void()>([this] { loadMore(); })));
    // Every list loads its next page only when pulled up.
    footer->setAutomaticallyRefresh(false);
}

PagedListCore::~PagedListCore() = default;

template<typename... Args>
std::function<void(Args...)> PagedListCore::whileAlive(std::function<void(Args...)> action) const
{
    return [alive = std::weak_ptr<bool>(m_alive), action = std::move(action)](Args... args) {
        if (alive.lock())
            action(args...);
    };
}

kit::TableView *PagedListCore::tableView() const { return m_table; }

kit::RefreshHeader *PagedListCore::header() const { return m_table ? m_table->refreshHeader() : nullptr; }
kit::RefreshFooter *PagedListCore::footer() const { return m_table ? m_table->refreshFooter() : nullptr; }

void PagedListCore::beginRefreshing()
{
    if (kit::RefreshHeader *refreshHeader = header())
        refreshHeader->beginRefreshing();
}

void PagedListCore::restartRefreshing()
{
    kit::RefreshHeader *refreshHeader = header();
    if (refreshHeader && refreshHeader->isRefreshing())
        refresh();
    else
        beginRefreshing();
}

void PagedListCore::refresh()
{
    m_page = 1;
    m_cursor.clear();
    clearRows();
    // Redrawn now, so the table never asks for a row the list no longer holds.
    if (m_table)
        m_table->reloadData();
    // A load-more under way is superseded: its reply will be dropped.
    if (kit::RefreshFooter *refreshFooter = footer())
        refreshFooter->endRefreshing();
    send(Load::Refresh);
}

void PagedListCore::loadMore()
{
    if (m_loading == Load::Refresh) {
        // The list is being refilled from page 1; a next page would be asked with no cursor.
        footer()->endRefreshing();
        return;
    }
    ++m_page;
    send(Load::NextPage);
}

void PagedListCore::send(Load load)
{
    m_loading = load;
    const quint64 number = ++m_latestLoad;
    const auto isLatest = [this, number] { return number == m_latestLoad; };
    Answered onAnswer = whileAlive(Answered([this, isLatest](const ReplyEnvelope &reply) {
        if (isLatest())
            answered(reply);
    }));
    Failed onFailure = whileAlive(Failed([this, isLatest](const RequestError &error) {
        if (isLatest())
            failed(error);
    }));
    if (m_request)
        m_request(PageRequest{m_page, load == Load::NextPage ? m_cursor : QString()}, std::move(onAnswer),
                  std::move(onFailure));
}

void PagedListCore::answered(const ReplyEnvelope &reply)
{
    m_loading = Load::None;
    endRefreshing();
    const std::optional<int> batch = appendRowsOf(reply);
    if (!batch && m_refused)
        m_refused(reply);
    applyFooterRule(PageOutcome{m_page, batch, rowCount()});
    if (m_table)
        m_table->reloadData();
}

void PagedListCore::failed(const RequestError &error)
{
    // A page lost in transport is asked for again by the next load-more.
    if (m_loading == Load::NextPage)
        --m_page;
    m_loading = Load::None;
    endRefreshing();
    feedback::showServerError();
    qCInfo(lcApp).noquote() << error.description;
}

void PagedListCore::endRefreshing()
{
    if (kit::RefreshHeader *refreshHeader = header())
        refreshHeader->endRefreshing();
    if (kit::RefreshFooter *refreshFooter = footer())
        refreshFooter->endRefreshing();
}

void PagedListCore::applyFooterRule(const PageOutcome &outcome)
{
    kit::RefreshFooter *refreshFooter = footer();
    if (!refreshFooter || !m_footerRule)
        return;
    if (const std::optional<bool> shown = m_footerRule(outcome))
        refreshFooter->setHidden(!*shown);
}
