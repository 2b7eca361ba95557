#pragma once
// A paged list of `Row`s on PagedListCore: the rows in reply order, page after page (or, in
// Mode::PagesAbove, each page reversed above the ones before), read from each reply by the list's own
// reader; the cursor follows the last row received. A screen holds one through ListScreen
// (common/list/ListScreen.h), which answers its table and sends its pages.
#include "common/PagedListCore.h"

#include <QList>

#include <algorithm>
#include <iterator>

template<typename Row>
class PagedList : public PagedListCore
{
public:
    // The rows of a reply in reply order (an empty list for a page without rows), or nothing when the
    // reply is no page: then no row is added, the list's Refused block runs and the footer rule is
    // told there was no batch.
    using RowsOf = std::function<std::optional<QList<Row>>(const ReplyEnvelope &reply)>;
    // The key of a row that the next page request carries as its cursor.
    using CursorOf = std::function<QString(const Row &row)>;

    using PagedListCore::PagedListCore;

    void setRowsOf(RowsOf rowsOf) { m_rowsOf = std::move(rowsOf); }
    void setCursorOf(CursorOf cursorOf) { m_cursorOf = std::move(cursorOf); }

    const QList<Row> &rows() const { return m_rows; }
    int rowCount() const override { return int(m_rows.size()); }

protected:
    void clearRows() override { m_rows.clear(); }

    std::optional<int> appendRowsOf(const ReplyEnvelope &reply) override
    {
        std::optional<QList<Row>> batch = m_rowsOf ? m_rowsOf(reply) : std::nullopt;
        if (!batch)
            return std::nullopt;
        if (mode() == Mode::PagesAbove)
            std::copy(batch->cbegin(), batch->cend(), std::front_inserter(m_rows));
        else
            m_rows.append(*batch);
        if (m_cursorOf && !batch->isEmpty())
            setCursor(m_cursorOf(batch->constLast()));
        return int(batch->size());
    }

private:
    RowsOf m_rowsOf;
    CursorOf m_cursorOf;
    QList<Row> m_rows;
};
