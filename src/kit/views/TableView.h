#pragma once
// A list of sections of rows with optional section header and footer views, row heights of
// their own, and cells reused by identifier: only the rows in view have widgets, so a list of
// ten thousand rows costs what fits on the screen. The row counts are asked once per reload;
// the table never asks for a row beyond the counts it was last given.
#include "kit/core/DelegateRef.h"
#include "kit/views/IndexPath.h"
#include "kit/views/ReusePool.h"
#include "kit/views/ScrollView.h"
#include "kit/views/TableViewCell.h"
#include "kit/views/TableViewDataSource.h"
#include "kit/views/TableViewDelegate.h"
#include "kit/views/VisibleCells.h"

#include <QList>
#include <QPointer>

#include <map>
#include <optional>
#include <vector>

namespace kit {

class TableView : public ScrollView
{
    Q_OBJECT
public:
    enum class SeparatorStyle { None, SingleLine };
    enum class ScrollPosition { None, Top, Middle, Bottom };
    static constexpr qreal kDefaultRowHeight = 44;

    explicit TableView(QWidget *parent = nullptr);
    ~TableView() override;

    // A shared screen is held weakly; a plain pointer must outlive the table.
    void setDataSource(std::weak_ptr<TableViewDataSource> dataSource) { m_dataSource.set(std::move(dataSource)); }
    void setDataSource(TableViewDataSource *dataSource) { m_dataSource.set(dataSource); }
    void setDelegate(std::weak_ptr<TableViewDelegate> delegate) { m_delegate.set(std::move(delegate)); }
    void setDelegate(TableViewDelegate *delegate) { m_delegate.set(delegate); }

    qreal rowHeight() const { return m_rowHeight; }
    void setRowHeight(qreal height) { m_rowHeight = height; }
    qreal sectionHeaderHeight() const { return m_sectionHeaderHeight; }
    void setSectionHeaderHeight(qreal height) { m_sectionHeaderHeight = height; }
    qreal sectionFooterHeight() const { return m_sectionFooterHeight; }
    void setSectionFooterHeight(qreal height) { m_sectionFooterHeight = height; }
    SeparatorStyle separatorStyle() const { return m_separatorStyle; }
    void setSeparatorStyle(SeparatorStyle style);

    // Views above the first and below the last section, as wide as the table, as high as they are.
    QWidget *tableHeaderView() const { return m_tableHeaderView; }
    void setTableHeaderView(QWidget *view);
    QWidget *tableFooterView() const { return m_tableFooterView; }
    void setTableFooterView(QWidget *view);

    template<typename Cell>
    void registerClass(const QString &identifier)
    {
        m_pool.registerClass(identifier, [] { return new Cell; });
    }
    void registerClass(const QString &identifier, ReusePool::Factory factory);
    TableViewCell *dequeueReusableCellWithIdentifier(const QString &identifier);

    void reloadData();
    void reloadSections(const QList<int> &sections);
    // After the data source added these rows: the cells of the rows before them keep what they show (a page
    // appended below asks only for its own cells); the rest are asked again.
    void insertRowsAtIndexPaths(const QList<IndexPath> &indexPaths);

    int numberOfSections() const { return int(m_sections.size()); }
    int numberOfRowsInSection(int section) const;
    QRectF rectForRowAtIndexPath(const IndexPath &indexPath) const;
    QRectF rectForHeaderInSection(int section) const;
    std::optional<IndexPath> indexPathForRowAtPoint(const QPointF &contentPoint) const;
    // The cell of a row in view, else null.
    TableViewCell *cellForRowAtIndexPath(const IndexPath &indexPath) const;
    QList<TableViewCell *> visibleCells() const;
    QList<IndexPath> indexPathsForVisibleRows() const;
    QWidget *headerViewForSection(int section) const;

    void scrollToRowAtIndexPath(const IndexPath &indexPath, ScrollPosition position, bool animated);

    std::optional<IndexPath> indexPathForSelectedRow() const { return m_selected; }
    void selectRowAtIndexPath(const IndexPath &indexPath, bool animated, ScrollPosition position);
    void deselectRowAtIndexPath(const IndexPath &indexPath, bool animated);

protected:
    void layoutContent() override;
    void tapped(const QPointF &contentPoint) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Section
    {
        qreal top = 0;
        qreal headerHeight = 0;
        qreal footerHeight = 0;
        std::vector<qreal> rowTops; // one more than the rows: the last is the rows' bottom
        int rows() const { return int(rowTops.size()) - 1; }
        qreal rowsTop() const { return top + headerHeight; }
        qreal bottom() const { return rowsTop() + rowTops.back() + footerHeight; }
    };
    enum class Edge { Header, Footer };
    using SupplementaryViews = std::map<int, QPointer<QWidget>>;

    bool isValid(const IndexPath &indexPath) const;
    Section measureSection(TableViewDataSource &dataSource, int section);
    void placeSections();
    qreal sectionsTop() const;
    void recycleCells(const std::function<bool(const IndexPath &)> &which);
    void retireSupplementaryViews(const std::function<bool(int)> &which);
    void deleteRetiredViews();
    void layoutRows(qreal top, qreal bottom);
    void layoutSupplementaryViews(qreal top, qreal bottom, Edge edge);
    void layoutTableViews();
    void showCell(TableViewCell *cell, const IndexPath &indexPath);
    int firstSectionEndingAfter(qreal y) const;
    void replaceTableView(QPointer<QWidget> &slot, QWidget *view);

    DelegateRef<TableViewDataSource> m_dataSource;
    DelegateRef<TableViewDelegate> m_delegate;
    qreal m_rowHeight = kDefaultRowHeight;
    qreal m_sectionHeaderHeight = 0;
    qreal m_sectionFooterHeight = 0;
    SeparatorStyle m_separatorStyle = SeparatorStyle::SingleLine;
    QPointer<QWidget> m_tableHeaderView;
    QPointer<QWidget> m_tableFooterView;

    std::vector<Section> m_sections;
    bool m_loaded = false;
    bool m_inLayout = false;
    ReusePool m_pool;
    VisibleCells<TableViewCell> m_visibleCells;
    SupplementaryViews m_headerViews;
    SupplementaryViews m_footerViews;
    QList<QPointer<QWidget>> m_retiredViews;
    std::optional<IndexPath> m_selected;
};

} // namespace kit
