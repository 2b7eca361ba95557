/*
 * Computes flow-layout frames in one pass over the sections, stacking each section's lines, insets
 * and footer along the scroll direction. The Axes helper maps "across" and "down" onto width and
 * height, so the same code serves both directions. Items are gathered greedily into a line until
 * the next one would overflow. placeLine then positions that line and advances the running depth.
 * After the last footer, that depth becomes the content size's length along the scroll direction.
 */
#include "kit/views/CollectionViewFlowLayout.h"

#include <numeric>

namespace kit {
namespace {

// Works along "across" (the line) and "down" (the scroll direction); horizontal scrolling swaps the axes.
struct Axes
{
    bool horizontal;
    qreal across(const QSizeF &s) const { return horizontal ? s.height() : s.width(); }
    qreal down(const QSizeF &s) const { return horizontal ? s.width() : s.height(); }
    QRectF rect(qreal acrossPos, qreal downPos, const QSizeF &s) const
    {
        // Only the position is swapped; sizes stay in real width and height, so in a horizontal
        // layout "across" is the y coordinate.
        return horizontal ? QRectF(downPos, acrossPos, s.width(), s.height())
                          : QRectF(acrossPos, downPos, s.width(), s.height());
    }
};

} // namespace

std::vector<CollectionViewFlowLayout::Section>
CollectionViewFlowLayout::place(const QSizeF &viewSize, const std::vector<std::vector<QSizeF>> &itemSizes,
                                const std::vector<QSizeF> &footerSizes, QSizeF *contentSize) const
{
    const Axes axes{scrollDirection == ScrollDirection::Horizontal};
    const qreal insetBefore = axes.horizontal ? sectionInset.top() : sectionInset.left();
    const qreal insetAfter = axes.horizontal ? sectionInset.bottom() : sectionInset.right();
    const qreal insetStart = axes.horizontal ? sectionInset.left() : sectionInset.top();
    const qreal insetEnd = axes.horizontal ? sectionInset.right() : sectionInset.bottom();
    // The available line length is the view's extent across the scroll direction less the two side
    // insets; for example, a 320-wide vertical view with 16-point side insets gives 288.
    const qreal lineLength = axes.across(viewSize) - insetBefore - insetAfter;

    std::vector<Section> sections(itemSizes.size());
    qreal down = 0;
    for (size_t s = 0; s < itemSizes.size(); ++s) {
        const auto &sizes = itemSizes[s];
        Section &section = sections[s];
        section.items.resize(sizes.size());
        down += insetStart;
        size_t lineStart = 0;
        // Full lines spread their items over the line's length; the last line keeps the minimum spacing.
        auto placeLine = [&](size_t end, bool last) {
            const qreal used
                = std::accumulate(sizes.begin() + qsizetype(lineStart), sizes.begin() + qsizetype(end), 0.0,
                                  [&](qreal sum, const QSizeF &size) { return sum + axes.across(size); });
            const size_t count = end - lineStart;
            qreal spacing = minimumInteritemSpacing;
            if (!last && count > 1)
                spacing = qMax(spacing, (lineLength - used) / qreal(count - 1));
            // A line's thickness is its deepest item, so shorter items in it leave a gap below
            // them.
            qreal across = insetBefore, thickness = 0;
            for (size_t i = lineStart; i < end; ++i) {
                section.items[i] = axes.rect(across, down, sizes[i]);
                across += axes.across(sizes[i]) + spacing;
                thickness = qMax(thickness, axes.down(sizes[i]));
            }
            down += thickness;
        };
        qreal across = 0;
        for (size_t i = 0; i < sizes.size(); ++i) {
            const qreal length = axes.across(sizes[i]);
            // The first item of a line always goes in, even if it is wider than the line; 0.5
            // tolerates rounding. For example, three 80-wide items with spacing 10 need 260 and
            // fit in 288, but a fourth would need 350 and starts a new line.
            if (i > lineStart && across + minimumInteritemSpacing + length > lineLength + 0.5) {
                placeLine(i, false);
                // Line spacing is added only between lines, never after a section's last line.
                down += minimumLineSpacing;
                lineStart = i;
                across = length;
            } else {
                across += (i > lineStart ? minimumInteritemSpacing : 0) + length;
            }
        }
        if (!sizes.empty())
            placeLine(sizes.size(), true);
        down += insetEnd;
        // Sections past the end of footerSizes fall back to footerReferenceSize; a depth of zero
        // or less gives no footer and leaves section.footer as a default rect.
        const QSizeF footer = s < footerSizes.size() ? footerSizes[s] : footerReferenceSize;
        const qreal footerDepth = axes.down(footer);
        if (footerDepth > 0) {
            // The footer spans the whole view across the scroll direction, ignoring the section
            // insets.
            section.footer = axes.horizontal ? QRectF(down, 0, footerDepth, viewSize.height())
                                             : QRectF(0, down, viewSize.width(), footerDepth);
            down += footerDepth;
        }
    }
    if (contentSize)
        *contentSize = axes.horizontal ? QSizeF(down, viewSize.height()) : QSizeF(viewSize.width(), down);
    return sections;
}

} // namespace kit
