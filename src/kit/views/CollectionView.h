/*
 * Declares the grid view together with its two callback interfaces. The data source says how many
 * sections and items there are and builds each cell and footer. The delegate gives per-item and
 * per-footer sizes and hears about selection changes. Measured sizes kept per section are handed
 * to CollectionViewFlowLayout::place, and the frames it returns are what the view's geometry
 * queries read. Cell types are registered with the reuse pool by identifier before cells are
 * dequeued for an index path.
 */
#pragma once
// A grid of items in sections, placed by a flow layout (vertical or horizontal), with a footer
// view per section, item selection, and cells reused by identifier: only items in view have
// widgets. Item counts are asked once per reload.
#include "kit/core/DelegateRef.h"
#include "kit/views/CollectionViewCell.h"
#include "kit/views/CollectionViewFlowLayout.h"
#include "kit/views/IndexPath.h"
#include "kit/views/ReusePool.h"
#include "kit/views/ScrollView.h"
#include "kit/views/VisibleCells.h"

#include <QList>
#include <QPointer>

#include <map>
#include <set>

namespace kit {

class CollectionView;

class CollectionViewDataSource
{
public:
    virtual ~CollectionViewDataSource() = default;
    // Defaults to one section, so a data source only has to give item counts and cells.
    virtual int numberOfSectionsInCollectionView(CollectionView *) { return 1; }
    virtual int numberOfItemsInSection(CollectionView *collectionView, int section) = 0;
    virtual CollectionViewCell *cellForItemAtIndexPath(CollectionView *collectionView, const IndexPath &indexPath) = 0;
    // The view takes the footer it is given; one not given again after a reload is deleted.
    virtual QWidget *viewForFooterInSection(CollectionView *, int) { return nullptr; }
};

class CollectionViewDelegate
{
public:
    virtual ~CollectionViewDelegate() = default;
    // An invalid size means the layout's itemSize (footerReferenceSize).
    virtual QSizeF sizeForItemAtIndexPath(CollectionView *, const IndexPath &) { return {}; }
    virtual QSizeF referenceSizeForFooterInSection(CollectionView *, int) { return {}; }
    virtual void didSelectItemAtIndexPath(CollectionView *, const IndexPath &) {}
    virtual void didDeselectItemAtIndexPath(CollectionView *, const IndexPath &) {}
};

class CollectionView : public ScrollView
{
    Q_OBJECT
public:
    explicit CollectionView(const CollectionViewFlowLayout &layout = {}, QWidget *parent = nullptr);
    ~CollectionView() override;

    // The weak_ptr and plain-pointer forms are both held by the same DelegateRef member.
    void setDataSource(std::weak_ptr<CollectionViewDataSource> dataSource) { m_dataSource.set(std::move(dataSource)); }
    void setDataSource(CollectionViewDataSource *dataSource) { m_dataSource.set(dataSource); }
    void setDelegate(std::weak_ptr<CollectionViewDelegate> delegate) { m_delegate.set(std::move(delegate)); }
    void setDelegate(CollectionViewDelegate *delegate) { m_delegate.set(delegate); }

    const CollectionViewFlowLayout &collectionViewLayout() const { return m_layout; }
    void setCollectionViewLayout(const CollectionViewFlowLayout &layout);

    // The factory lambda default-constructs a Cell, so Cell needs a constructor callable with no
    // arguments.
    template<typename Cell>
    void registerClass(const QString &identifier)
    {
        m_pool.registerClass(identifier, [] { return new Cell; });
    }
    void registerClass(const QString &identifier, ReusePool::Factory factory);
    CollectionViewCell *dequeueReusableCellWithReuseIdentifier(const QString &identifier, const IndexPath &indexPath);

    void reloadData();
    // Reads the number of placed sections in m_frames rather than asking the data source.
    int numberOfSections() const { return int(m_frames.size()); }
    int numberOfItemsInSection(int section) const;
    QRectF frameForItemAtIndexPath(const IndexPath &indexPath) const;
    // Takes a point in content coordinates, not viewport coordinates.
    std::optional<IndexPath> indexPathForItemAtPoint(const QPointF &contentPoint) const;
    CollectionViewCell *cellForItemAtIndexPath(const IndexPath &indexPath) const;
    QList<CollectionViewCell *> visibleCells() const;
    QWidget *footerViewForSection(int section) const;

    bool allowsSelection() const { return m_allowsSelection; }
    void setAllowsSelection(bool allows) { m_allowsSelection = allows; }
    bool allowsMultipleSelection() const { return m_allowsMultipleSelection; }
    void setAllowsMultipleSelection(bool allows) { m_allowsMultipleSelection = allows; }
    QList<IndexPath> indexPathsForSelectedItems() const;
    void selectItemAtIndexPath(const IndexPath &indexPath, bool animated);
    void deselectItemAtIndexPath(const IndexPath &indexPath, bool animated);

protected:
    void layoutContent() override;
    void tapped(const QPointF &contentPoint) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool isValid(const IndexPath &indexPath) const;
    void measure();
    void placeFooters(const QRectF &visible);

    CollectionViewFlowLayout m_layout;
    DelegateRef<CollectionViewDataSource> m_dataSource;
    DelegateRef<CollectionViewDelegate> m_delegate;
    // Item sizes per section and then per item, the input handed to the layout's place;
    // m_footerSizes is the per-section footer input and m_frames holds place's output.
    std::vector<std::vector<QSizeF>> m_itemSizes;
    std::vector<QSizeF> m_footerSizes;
    std::vector<CollectionViewFlowLayout::Section> m_frames;
    bool m_loaded = false;
    bool m_inLayout = false;
    ReusePool m_pool;
    VisibleCells<CollectionViewCell> m_visibleCells;
    // Footers are keyed by section and held through QPointer, so an entry reads null once its
    // widget is deleted elsewhere.
    std::map<int, QPointer<QWidget>> m_footers;
    // An ordered set, so each index path is held at most once however often it is selected.
    std::set<IndexPath> m_selected;
    bool m_allowsSelection = true;
    bool m_allowsMultipleSelection = false;
};

} // namespace kit
