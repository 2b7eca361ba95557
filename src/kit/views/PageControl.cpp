/*
 * PageControl draws one dot per page in a centred row, the current page in its own colour. Mouse
 * input passes through it. Each setter clamps or stores its value and schedules a repaint.
 */
#include "kit/views/PageControl.h"

#include <QPainter>

namespace kit {
namespace {

constexpr qreal kDotDiameter = 7;
constexpr qreal kDotSpacing = 16;

} // namespace

PageControl::PageControl(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void PageControl::setNumberOfPages(int pages)
{
    m_pages = qMax(0, pages);
    // The current page is clamped again whenever the count changes; with no pages it is 0.
    m_current = qBound(0, m_current, qMax(0, m_pages - 1));
    update();
}

void PageControl::setCurrentPage(int page)
{
    m_current = qBound(0, page, qMax(0, m_pages - 1));
    update();
}

void PageControl::setPageIndicatorTintColor(const QColor &color)
{
    m_tint = color;
    update();
}

void PageControl::setCurrentPageIndicatorTintColor(const QColor &color)
{
    m_currentTint = color;
    update();
}

void PageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Three pages give a row 32 wide, so the dots sit at −16, 0 and +16 from the centre; with no
    // pages the loop draws nothing.
    const qreal rowWidth = (m_pages - 1) * kDotSpacing;
    const QPointF first(width() / 2.0 - rowWidth / 2, height() / 2.0);
    for (int page = 0; page < m_pages; ++page) {
        painter.setBrush(page == m_current ? m_currentTint : m_tint);
        painter.drawEllipse(first + QPointF(page * kDotSpacing, 0), kDotDiameter / 2, kDotDiameter / 2);
    }
}

} // namespace kit
