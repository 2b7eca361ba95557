#pragma once
// What a TableView asks about its rows. A shared screen is held weakly (TableView::setDataSource).
#include "kit/views/IndexPath.h"

namespace kit {

class TableView;
class TableViewCell;

class TableViewDataSource
{
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSectionsInTableView(TableView *) { return 1; }
    virtual int numberOfRowsInSection(TableView *tableView, int section) = 0;
    // Usually a cell from tableView->dequeueReusableCellWithIdentifier(...), filled for the row.
    virtual TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &indexPath) = 0;
};

} // namespace kit
