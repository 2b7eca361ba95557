#pragma once
// Optional answers and reactions of a TableView's owner; every method has a default.
#include "kit/views/IndexPath.h"

#include <QtGlobal>

class QWidget;

namespace kit {

class TableView;

class TableViewDelegate
{
public:
    virtual ~TableViewDelegate() = default;
    // Negative means the table's rowHeight() (and sectionHeaderHeight() / sectionFooterHeight()).
    virtual qreal heightForRowAtIndexPath(TableView *, const IndexPath &) { return -1; }
    virtual qreal heightForHeaderInSection(TableView *, int) { return -1; }
    virtual qreal heightForFooterInSection(TableView *, int) { return -1; }
    // The table takes the view it is given; one not given again after a reload is deleted,
    // so an owner that keeps a header view around holds it in a QPointer.
    virtual QWidget *viewForHeaderInSection(TableView *, int) { return nullptr; }
    virtual QWidget *viewForFooterInSection(TableView *, int) { return nullptr; }
    virtual void didSelectRowAtIndexPath(TableView *, const IndexPath &) {}
};

} // namespace kit
