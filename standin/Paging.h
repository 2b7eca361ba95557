#pragma once
// The paging every list action shares: `page` counts from 1, and a page past the end holds no rows whatever
// its number (the arithmetic is 64-bit and saturates, so "2147483647" is simply far past the end).
#include "standin/Action.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace standin {

struct Page
{
    qint64 offset = 0; // rows before the page
    qint64 size = 10;
};

// Page `page` of `size` rows that the request asks for: an absent `page` reads as 1; nothing when it is not a
// plain whole number of 1 or more (a JSON number or digits alone). A number too large for 64 bits is still a
// page, past any end.
std::optional<Page> readPage(const ActionRequest &request, qint64 size);
// The message that refuses an unreadable page.
QString badPageMessage();

// How a list of the user's own sizes its pages: ten rows, or `pagesize` rows where the action takes one (ten
// unless a size up to fifty is asked for).
enum class PageSize { Ten, Asked };
std::optional<Page> readListPage(const ActionRequest &request, PageSize size);

// The rows of `page` in a list already sorted; with `isCursor`, the rows after the one it picks instead (none
// when it picks none).
template<class Row>
QList<Row> rowsOfPage(const QList<Row> &sorted, const Page &page, const std::function<bool(const Row &)> &isCursor = {})
{
    qint64 start = std::min<qint64>(page.offset, sorted.size());
    if (isCursor) {
        const auto cursor = std::find_if(sorted.cbegin(), sorted.cend(), isCursor);
        start = cursor == sorted.cend() ? sorted.size() : (cursor - sorted.cbegin()) + 1;
    }
    return sorted.mid(start, page.size);
}

} // namespace standin
