#pragma once
// How a CollectionView places its items: in lines across the scroll direction, wrapping when a
// line is full, with the section's insets and the spacings between lines and between items.
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <vector>

namespace kit {

struct CollectionViewFlowLayout
{
    enum class ScrollDirection { Vertical, Horizontal };

    ScrollDirection scrollDirection = ScrollDirection::Vertical;
    QSizeF itemSize{50, 50};
    QMarginsF sectionInset;
    qreal minimumLineSpacing = 10;
    qreal minimumInteritemSpacing = 10;
    // Height of each section's footer (its width, when scrolling horizontally).
    QSizeF footerReferenceSize;

    struct Section
    {
        std::vector<QRectF> items;
        QRectF footer;
    };
    // Frames of every item and footer for a view `viewSize` large, and the content size.
    std::vector<Section> place(const QSizeF &viewSize, const std::vector<std::vector<QSizeF>> &itemSizes,
                               const std::vector<QSizeF> &footerSizes, QSizeF *contentSize) const;
};

} // namespace kit
