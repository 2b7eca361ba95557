#pragma once
// A screen whose content is one list of `Row`s shown in cells of `Cell`: it owns the list (page counter and
// cursor, superseded loads, footer rule; see PagedList), answers its table and fills each cell through one
// hook. A screen makes the list once (makeList), sends a page in requestWithParams and fills a cell in
// configureCell; CODING.md ("A list screen") shows MyReceivableViewController doing so. Cells are registered
// and dequeued under their class name. Row heights, taps and section views are the screen's own delegate
// methods.
#include "common/PagedList.h"
#include "common/list/ListRules.h"
#include "common/list/ListScreenBase.h"

#include <memory>

template<class Row, class Cell>
class ListScreen : public ListScreenBase
{
public:
    // The rows shown, in display order; empty before the list is made.
    const QList<Row> &dataArray() const
    {
        static const QList<Row> none;
        return m_list ? m_list->rows() : none;
    }
    // The list itself; made by makeList.
    PagedList<Row> &list() const { return *m_list; }

    int numberOfRowsInSection(kit::TableView *, int) override { return int(dataArray().size()); }
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override
    {
        Cell *cell = dequeueCell<Cell>(tableView);
        configureCell(*cell, dataArray().at(indexPath.row));
        return cell;
    }

protected:
    // Makes the list with its table over the whole of `host` (see ListOptions), cells of `Cell`
    // registered, rows read from an array `result` (see arrayRows) and the footer shown after full
    // pages of ten, until the screen sets other rules on the list. Call once, from loadView or viewDidLoad.
    PagedList<Row> &makeList(QWidget *host, const ListOptions &options = {})
    {
        m_list = std::make_unique<PagedList<Row>>(host, options.mode);
        registerCell<Cell>();
        m_list->setRowsOf(&arrayRows<Row>);
        setUpList(*m_list, host, options);
        return *m_list;
    }

    // Fills `cell` for `row`: texts, images and the row's blocks.
    virtual void configureCell(Cell &cell, const Row &row) = 0;

    // For a screen with a second kind of cell.
    template<class AnyCell>
    void registerCell()
    {
        m_list->tableView()->template registerClass<AnyCell>(cellIdentifier<AnyCell>());
    }
    template<class AnyCell>
    static AnyCell *dequeueCell(kit::TableView *tableView)
    {
        return static_cast<AnyCell *>(tableView->dequeueReusableCellWithIdentifier(cellIdentifier<AnyCell>()));
    }

private:
    template<class AnyCell>
    static QString cellIdentifier()
    {
        return QString::fromLatin1(AnyCell::staticMetaObject.className());
    }

    std::unique_ptr<PagedList<Row>> m_list;
};
