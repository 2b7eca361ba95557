#pragma once
// The pull-down of a screen with nothing to load: its header shows for a second, then closes.
namespace kit {
class TableView;
} // namespace kit

// Ends `table`'s header refreshing a second from now, unless the table is gone by then.
void endRefreshingASecondLater(kit::TableView *table);
