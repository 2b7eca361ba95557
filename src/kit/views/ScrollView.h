#pragma once
// A view that shows a part of a larger content and scrolls it by wheel, by drag with a glide
// after the finger lifts, and by program (animated or not). Content is laid out in content
// coordinates on contentView(); subclasses that create their subviews on demand (tables,
// grids, wheels) do it in layoutContent(), which runs after every change of the offset.
#include "kit/views/KineticScroller.h"

#include <QElapsedTimer>
#include <QMarginsF>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace kit {

class RefreshHeader;
class RefreshFooter;

class ScrollView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kAnimationMs = 300;

    explicit ScrollView(QWidget *parent = nullptr);
    ~ScrollView() override;

    QWidget *contentView() const { return m_content; }
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);

    QSizeF contentSize() const { return m_contentSize; }
    void setContentSize(const QSizeF &size);
    QMarginsF contentInset() const { return m_inset; }
    void setContentInset(const QMarginsF &inset);

    QPointF contentOffset() const { return m_offset; }
    void setContentOffset(const QPointF &offset, bool animated = false);
    QPointF minimumContentOffset() const;
    QPointF maximumContentOffset() const;
    // Scrolls the least needed so that `rect` (content coordinates) is in view.
    void scrollRectToVisible(const QRectF &rect, bool animated);

    bool bounces() const { return m_bounces; }
    void setBounces(bool bounces) { m_bounces = bounces; }
    bool isPagingEnabled() const { return m_paging; }
    void setPagingEnabled(bool paging) { m_paging = paging; }
    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    // A scroll view whose content fits across its width only scrolls vertically, and the other way round.
    bool scrollsHorizontally() const;

    bool isDragging() const { return m_dragging; }
    bool isDecelerating() const { return m_motion == Motion::Glide || m_motion == Motion::Snap; }
    // Gliding, snapping or animating towards an offset.
    bool isMoving() const { return m_motion != Motion::None; }
    // True while the offset moves because of the user (drag, glide or wheel), not the program.
    bool isScrollingByUser() const { return m_userScrolling; }
    // Where the offset comes to rest: the end of the glide, snap or animation under way, else the offset itself.
    QPointF targetContentOffset() const;

    // A tap recogniser on the whole view: when set, a tap runs it instead of reaching the content.
    void setTapBlock(std::function<void(QPointF contentPoint)> block) { m_tapBlock = std::move(block); }

    RefreshHeader *refreshHeader() const;
    RefreshFooter *refreshFooter() const;

Q_SIGNALS:
    void didScroll();
    // Content size, inset or the view's size changed.
    void geometryChanged();
    void willBeginDragging();
    void didEndDragging(bool willDecelerate);
    // The offset came to rest after a drag, a glide or an animation.
    void didEndScrolling();

protected:
    // Places the subviews that depend on the visible part of the content.
    virtual void layoutContent() {}
    // Where a glide that would rest at `projected` rests instead (paging, wheel rows).
    virtual QPointF decelerationTarget(const QPointF &projected) const;
    // A tap that no subview took, at a point in content coordinates.
    virtual void tapped(const QPointF &) {}

    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class RefreshHeader;
    friend class RefreshFooter;
    enum class Motion { None, Glide, Snap, Animation };

    void applyOffset(const QPointF &offset);
    QPointF clampedOffset(const QPointF &offset) const;
    QPointF rubberBanded(const QPointF &raw) const;
    QPointF pagedTarget(const QPointF &from, const QPointF &projected) const;
    void startGlide(const QPointF &velocity);
    // After the finger lifts: glides on with `velocity`, or without one settles into bounds and onto
    // the nearest resting place (a wheel's row); the user's scrolling ends once nothing moves.
    void comeToRest(const QPointF &velocity);
    // A press that ends without its release (the view hidden, the window left inactive): a lift without speed,
    // never a tap.
    void cancelPress();
    void animateTo(const QPointF &target, int durationMs, Motion motion);
    void stopMotion();
    void tick();
    void finishMotion();
    void settleIntoBounds();
    void updateContentGeometry();

    QWidget *m_content;
    QSizeF m_contentSize;
    QMarginsF m_inset;
    QPointF m_offset;
    bool m_bounces = true;
    bool m_paging = false;
    bool m_scrollEnabled = true;

    KineticScroller m_kinetic;
    QElapsedTimer m_clock;
    QTimer m_frameTimer;
    Motion m_motion = Motion::None;
    qint64 m_motionStart = 0;
    QPointF m_motionFrom;
    QPointF m_motionTo;
    QPointF m_glideVelocity;
    int m_motionDuration = 0;

    bool m_pressed = false;
    bool m_dragging = false;
    bool m_pressStoppedMotion = false;
    bool m_userScrolling = false;
    QPointF m_pressPos;
    QPointF m_dragStartOffset;
    std::function<void(QPointF)> m_tapBlock;

    QPointer<RefreshHeader> m_header;
    QPointer<RefreshFooter> m_footer;
};

} // namespace kit
