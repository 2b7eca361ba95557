/*
 * Lays out and paints one table row. Its labels are made on first use, and all of them sit in a
 * single content area that the style splits. `layoutLabels` runs when a label is made, when the
 * accessory changes and on every resize, so a label made before the cell has its final size is
 * placed again once it is sized. The cell paints its own bottom separator and chevron, and it
 * passes selection on only when its selection style allows it.
 */
#include "kit/views/TableViewCell.h"

#include "kit/views/Label.h"

#include <QPainter>

namespace kit {
namespace {
// `kMargin` insets the labels on both sides and the separator on the left; `kChevronSpace` is the
// extra room kept on the right while an accessory is set.
constexpr int kMargin = 15;
constexpr int kChevronSpace = 20;
const QColor kSeparatorColor(200, 199, 204);
const QColor kDetailColor(142, 142, 147);
} // namespace

TableViewCell::TableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : TableViewCell(Style::Default, reuseIdentifier, parent)
{}

TableViewCell::TableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : ReusableView(reuseIdentifier, parent),
      m_style(style)
{}

Label *TableViewCell::textLabel()
{
    if (!m_textLabel) {
        m_textLabel = new Label(this);
        m_textLabel->setObjectName(QStringLiteral("textLabel"));
        layoutLabels();
        m_textLabel->show();
    }
    return m_textLabel;
}

Label *TableViewCell::detailTextLabel()
{
    if (!m_detailLabel) {
        m_detailLabel = new Label(this);
        m_detailLabel->setObjectName(QStringLiteral("detailTextLabel"));
        m_detailLabel->setTextColor(kDetailColor);
        if (m_style == Style::Value1)
            m_detailLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layoutLabels();
        m_detailLabel->show();
    }
    return m_detailLabel;
}

void TableViewCell::setSelectionStyle(SelectionStyle style)
{
    m_selectionStyle = style;
    update();
}

void TableViewCell::setAccessoryType(Accessory accessory)
{
    m_accessory = accessory;
    layoutLabels();
    update();
}

void TableViewCell::setSelected(bool selected, bool animated)
{
    // With `SelectionStyle::None`, a request to select becomes a deselect, so such a cell never
    // shows as selected.
    ReusableView::setSelected(selected && m_selectionStyle != SelectionStyle::None, animated);
}

void TableViewCell::setSeparatorVisible(bool visible)
{
    // Skips the repaint when nothing changed.
    if (visible == m_separatorVisible)
        return;
    m_separatorVisible = visible;
    update();
}

void TableViewCell::resizeEvent(QResizeEvent *event)
{
    ReusableView::resizeEvent(event);
    layoutLabels();
}

void TableViewCell::layoutLabels()
{
    // Example: width 320 with an accessory gives right = 320 − 15 − 20 = 285 and an area at x 15,
    // 270 wide; `qMax` gives a too-narrow cell an empty area instead of a negative width.
    const int right = width() - kMargin - (m_accessory == Accessory::None ? 0 : kChevronSpace);
    const QRect area(kMargin, 0, qMax(0, right - kMargin), height());
    switch (m_style) {
    case Style::Default:
        if (m_textLabel)
            m_textLabel->setGeometry(area);
        // The Default style has no place for a detail text, so a detail label gets an empty
        // rectangle.
        if (m_detailLabel)
            m_detailLabel->setGeometry(QRect());
        break;
    case Style::Value1:
        if (m_textLabel)
            m_textLabel->setGeometry(area.adjusted(0, 0, -area.width() / 2, 0));
        if (m_detailLabel)
            m_detailLabel->setGeometry(area.adjusted(area.width() / 2, 0, 0, 0));
        break;
    case Style::Subtitle:
        if (m_textLabel)
            m_textLabel->setGeometry(area.adjusted(0, 0, 0, -area.height() / 2));
        if (m_detailLabel)
            m_detailLabel->setGeometry(area.adjusted(0, area.height() / 2, 0, 0));
        break;
    }
}

void TableViewCell::paintEvent(QPaintEvent *event)
{
    ReusableView::paintEvent(event);
    // Makes no painter when there is nothing of its own to draw.
    if (!m_separatorVisible && m_accessory == Accessory::None)
        return;
    QPainter painter(this);
    if (m_separatorVisible)
        painter.fillRect(QRect(kMargin, height() - 1, width() - kMargin, 1), kSeparatorColor);
    if (m_accessory == Accessory::DisclosureIndicator) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kSeparatorColor, 2));
        // The tip sits at the right margin at mid-height, with arms 5 px to the left and 6 px up
        // and down, inside the room `kChevronSpace` keeps free.
        const QPointF tip(width() - kMargin, height() / 2.0);
        painter.drawPolyline(QList<QPointF>{tip + QPointF(-5, -6), tip, tip + QPointF(-5, 6)});
    }
}

} // namespace kit
