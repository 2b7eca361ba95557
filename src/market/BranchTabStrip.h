#pragma once
// The branch tabs of the company and line details: one tab per branch named after it, the selected one in
// blue over a blue underline that follows taps; a tab near an edge scrolls the strip; "更多" shows when the
// names do not fit.
#include "kit/views/CollectionView.h"

#include <QPointer>
#include <QVariantList>
#include <QWidget>

#include <functional>

class QPushButton;

class BranchTabStrip : public QWidget, public kit::CollectionViewDataSource, public kit::CollectionViewDelegate
{
    Q_OBJECT
public:
    explicit BranchTabStrip(QWidget *parent = nullptr);

    // The branches in reply order; the first counts as selected until a tap.
    void setBranches(const QVariantList &branches);
    int selectedIndex() const { return m_selected; }
    // Runs after a tap with the tapped branch.
    std::function<void(const QVariantMap &branch)> didSelectBranch;

    int numberOfItemsInSection(kit::CollectionView *collectionView, int section) override;
    kit::CollectionViewCell *cellForItemAtIndexPath(kit::CollectionView *collectionView,
                                                    const kit::IndexPath &indexPath) override;
    QSizeF sizeForItemAtIndexPath(kit::CollectionView *collectionView, const kit::IndexPath &indexPath) override;
    void didSelectItemAtIndexPath(kit::CollectionView *collectionView, const kit::IndexPath &indexPath) override;

    kit::CollectionView *areasCollectionVIew = nullptr;
    QPushButton *moreCityBtn = nullptr;
    QPointer<QWidget> lineView;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static QString titleOf(const QVariantMap &branch);
    static qreal titleWidth(const QString &title);
    void scrollToShow(const QRectF &itemFrame);

    QVariantList m_branches;
    int m_selected = 0;
};
