/*
 * Shows a grid of cells from a data source on a scroll view. reloadData asks the data source for
 * counts and the delegate for item and footer sizes, the flow layout turns them into frames, and
 * layoutContent creates cells only for frames in the visible area while recycling the rest through
 * the reuse pool. Selection is a set of index paths applied to cells as they appear, and footers
 * are asked for once per section per load. Nothing loads until reloadData is called or a data
 * source is set and the view is visible.
 */
#include "kit/views/CollectionView.h"

#include "kit/core/Log.h"

namespace kit {

CollectionView::CollectionView(const CollectionViewFlowLayout &layout, QWidget *parent)
    : ScrollView(parent),
      m_layout(layout)
{
    setBackgroundColor(Qt::white);
}

CollectionView::~CollectionView() = default;

// Before the first load the new layout simply waits for it.
void CollectionView::setCollectionViewLayout(const CollectionViewFlowLayout &layout)
{
    m_layout = layout;
    if (m_loaded)
        reloadData();
}

void CollectionView::registerClass(const QString &identifier, ReusePool::Factory factory)
{
    m_pool.registerClass(identifier, std::move(factory));
}

// The index path is unused; an unregistered identifier, or a made view that is no collection cell
// (then deleted later), gives null.
CollectionViewCell *CollectionView::dequeueReusableCellWithReuseIdentifier(const QString &identifier, const IndexPath &)
{
    ReusableView *view = m_pool.dequeue(identifier, contentView());
    auto *cell = qobject_cast<CollectionViewCell *>(view);
    if (view && !cell) {
        qCWarning(lcKit) << "registered cell is no collection cell:" << identifier;
        view->deleteLater();
    }
    if (!view)
        qCWarning(lcKit) << "no cell registered for" << identifier;
    return cell;
}

void CollectionView::reloadData()
{
    m_loaded = true;
    m_selected.clear();
    // Every visible cell goes back to the pool; old footers are set aside so that one the data
    // source returns again is not deleted.
    m_visibleCells.recycle(m_pool, [](const IndexPath &) { return true; });
    QList<QPointer<QWidget>> oldFooters;
    for (auto &[section, footer] : m_footers)
        if (footer)
            oldFooters.append(footer);
    m_footers.clear();
    m_itemSizes.clear();
    m_footerSizes.clear();
    if (const auto dataSource = m_dataSource.lock()) {
        const auto delegate = m_delegate.lock();
        // Negative counts count as 0, and an invalid size from the delegate, or no delegate, falls
        // back to the layout's item or footer size.
        const int sections = qMax(0, dataSource->numberOfSectionsInCollectionView(this));
        for (int section = 0; section < sections; ++section) {
            const int items = qMax(0, dataSource->numberOfItemsInSection(this, section));
            std::vector<QSizeF> sizes(size_t(items), m_layout.itemSize);
            for (int item = 0; delegate && item < items; ++item) {
                const QSizeF asked = delegate->sizeForItemAtIndexPath(this, {section, item});
                if (asked.isValid())
                    sizes[size_t(item)] = asked;
            }
            m_itemSizes.push_back(std::move(sizes));
            const QSizeF footer = delegate ? delegate->referenceSizeForFooterInSection(this, section) : QSizeF();
            m_footerSizes.push_back(footer.isValid() ? footer : m_layout.footerReferenceSize);
        }
    }
    measure();
    layoutContent();
    // A footer not placed again in this pass is hidden and deleted later; only footers of visible
    // sections get placed.
    for (const QPointer<QWidget> &footer : std::as_const(oldFooters)) {
        bool shownAgain = false;
        for (const auto &[section, shown] : m_footers)
            shownAgain = shownAgain || shown == footer;
        if (footer && !shownAgain) {
            footer->hide();
            footer->deleteLater();
        }
    }
}

void CollectionView::measure()
{
    QSizeF content;
    m_frames = m_layout.place(size(), m_itemSizes, m_footerSizes, &content);
    setContentSize(content);
}

void CollectionView::resizeEvent(QResizeEvent *event)
{
    if (m_loaded)
        measure();
    ScrollView::resizeEvent(event);
}

int CollectionView::numberOfItemsInSection(int section) const
{
    // Out-of-range sections report 0 items, so isValid rejects any path in them.
    return section >= 0 && section < numberOfSections() ? int(m_frames[size_t(section)].items.size()) : 0;
}

bool CollectionView::isValid(const IndexPath &indexPath) const
{
    return indexPath.row >= 0 && indexPath.row < numberOfItemsInSection(indexPath.section);
}

QRectF CollectionView::frameForItemAtIndexPath(const IndexPath &indexPath) const
{
    return isValid(indexPath) ? m_frames[size_t(indexPath.section)].items[size_t(indexPath.row)] : QRectF();
}

// A linear scan in content coordinates; the first frame containing the point wins, and a point on
// no item gives nullopt.
std::optional<IndexPath> CollectionView::indexPathForItemAtPoint(const QPointF &contentPoint) const
{
    for (int section = 0; section < numberOfSections(); ++section) {
        const auto &items = m_frames[size_t(section)].items;
        for (size_t item = 0; item < items.size(); ++item)
            if (items[item].contains(contentPoint))
                return IndexPath{section, int(item)};
    }
    return std::nullopt;
}

CollectionViewCell *CollectionView::cellForItemAtIndexPath(const IndexPath &indexPath) const
{
    return m_visibleCells.at(indexPath);
}

QList<CollectionViewCell *> CollectionView::visibleCells() const { return m_visibleCells.cells(); }

QWidget *CollectionView::footerViewForSection(int section) const
{
    const auto it = m_footers.find(section);
    return it == m_footers.end() ? nullptr : it->second.data();
}

QList<IndexPath> CollectionView::indexPathsForSelectedItems() const
{
    return QList<IndexPath>(m_selected.begin(), m_selected.end());
}

void CollectionView::selectItemAtIndexPath(const IndexPath &indexPath, bool animated)
{
    // Invalid paths are ignored; in single selection every other item is deselected first, and
    // only an on-screen cell changes now, the rest when laid out.
    if (!isValid(indexPath))
        return;
    if (!m_allowsMultipleSelection)
        for (const IndexPath &other : indexPathsForSelectedItems())
            if (other != indexPath)
                deselectItemAtIndexPath(other, false);
    m_selected.insert(indexPath);
    if (CollectionViewCell *cell = cellForItemAtIndexPath(indexPath))
        cell->setSelected(true, animated);
}

void CollectionView::deselectItemAtIndexPath(const IndexPath &indexPath, bool animated)
{
    m_selected.erase(indexPath);
    if (CollectionViewCell *cell = cellForItemAtIndexPath(indexPath))
        cell->setSelected(false, animated);
}

void CollectionView::tapped(const QPointF &contentPoint)
{
    const auto indexPath = indexPathForItemAtPoint(contentPoint);
    if (!indexPath || !m_allowsSelection)
        return;
    const auto delegate = m_delegate.lock();
    // With multiple selection a tap on a selected item deselects it; otherwise the item is
    // selected and didSelect is sent even if it already was.
    if (m_allowsMultipleSelection && m_selected.count(*indexPath)) {
        deselectItemAtIndexPath(*indexPath, false);
        if (delegate)
            delegate->didDeselectItemAtIndexPath(this, *indexPath);
        return;
    }
    selectItemAtIndexPath(*indexPath, false);
    if (delegate)
        delegate->didSelectItemAtIndexPath(this, *indexPath);
}

void CollectionView::layoutContent()
{
    // A nested call during the pass returns at once.
    if (m_inLayout)
        return;
    if (!m_loaded) {
        // The first pass loads lazily once a data source exists and the view is shown; reloadData
        // lays out by itself, so nothing follows it.
        if (m_dataSource.lock() && isVisible())
            reloadData();
        return;
    }
    const auto dataSource = m_dataSource.lock();
    if (!dataSource)
        return;
    m_inLayout = true;
    // Content coordinates: offset (0, 400) on a 320x480 view spans y 400 to 880, so a cell framed
    // at y 300 to 390 is recycled.
    const QRectF visible(contentOffset(), size());
    m_visibleCells.recycle(m_pool,
                           [&](const IndexPath &ip) { return !frameForItemAtIndexPath(ip).intersects(visible); });
    // Grids are short: a scan of the frames is cheaper than keeping an index.
    for (int section = 0; section < numberOfSections(); ++section) {
        const auto &items = m_frames[size_t(section)].items;
        for (int item = 0; item < int(items.size()); ++item) {
            const IndexPath ip{section, item};
            if (!items[size_t(item)].intersects(visible) || m_visibleCells.contains(ip))
                continue;
            CollectionViewCell *cell = dataSource->cellForItemAtIndexPath(this, ip);
            // A null cell is skipped and asked for again on the next pass.
            if (!cell)
                continue;
            if (cell->parentWidget() != contentView())
                cell->setParent(contentView());
            // Selection is set from the set each time because a reused cell may carry its earlier
            // path's state.
            cell->setSelected(m_selected.count(ip) > 0);
            cell->show();
            m_visibleCells.insert(ip, cell);
        }
    }
    // Every visible cell is re-framed, so frames changed by measure reach cells already shown.
    m_visibleCells.forEach([this](const IndexPath &ip, CollectionViewCell *cell) {
        cell->setGeometry(frameForItemAtIndexPath(ip).toRect());
    });
    placeFooters(visible);
    m_inLayout = false;
}

void CollectionView::placeFooters(const QRectF &visible)
{
    const auto dataSource = m_dataSource.lock();
    for (int section = 0; section < numberOfSections(); ++section) {
        const QRectF frame = m_frames[size_t(section)].footer;
        if (frame.isEmpty() || !frame.intersects(visible))
            continue;
        // The data source is asked once per section per load, even when it returns null, since the
        // entry is created either way.
        const bool asked = m_footers.count(section) > 0;
        QPointer<QWidget> &footer = m_footers[section];
        if (!asked && dataSource) {
            footer = dataSource->viewForFooterInSection(this, section);
            if (footer) {
                // A footer its data source hid stays hidden.
                const bool hidden = footer->isHidden() && footer->testAttribute(Qt::WA_WState_ExplicitShowHide);
                footer->setParent(contentView());
                footer->setVisible(!hidden);
            }
        }
        if (!footer)
            continue;
        footer->setGeometry(frame.toRect());
    }
}

} // namespace kit
