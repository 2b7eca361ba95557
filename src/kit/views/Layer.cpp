/*
 * Layer hangs two helpers on a view: CornerMask, a QObject child that gives the view a rounded
 * widget mask, and BorderOverlay, a child widget that mouse input passes through, which strokes
 * the border. The radius is kept as a dynamic property on the view, so both helpers read the same
 * value. Each helper is found again by object name among direct children, so repeated calls reuse
 * the one helper. Both filter the view's events to follow its size.
 */
#include "kit/views/Layer.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRegion>
#include <QWidget>

namespace kit::Layer {
namespace {

const char *const kRadiusProperty = "kitCornerRadius";

// Keeps the rounded mask in step with the view's size.
class CornerMask : public QObject
{
public:
    explicit CornerMask(QWidget *view) : QObject(view), m_view(view)
    {
        setObjectName(QStringLiteral("kitCornerMask"));
        view->installEventFilter(this);
    }

    void apply()
    {
        const qreal radius = cornerRadius(m_view);
        // A radius of 0 or less, or an empty view, clears the mask instead of keeping an old
        // shape.
        if (radius <= 0 || m_view->size().isEmpty()) {
            m_view->clearMask();
            return;
        }
        QPainterPath shape;
        shape.addRoundedRect(QRectF(m_view->rect()), radius, radius);
        // A widget mask is a pixel region, so the clipped corners are not antialiased.
        m_view->setMask(QRegion(shape.toFillPolygon().toPolygon()));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Each resize rebuilds the mask from the new rect.
        if (watched == m_view && event->type() == QEvent::Resize)
            apply();
        return false;
    }

private:
    QWidget *m_view;
};

// A see-through child on top of its view that draws the border and lets every touch through.
class BorderOverlay : public QWidget
{
public:
    explicit BorderOverlay(QWidget *view) : QWidget(view)
    {
        setObjectName(QStringLiteral("kitBorder"));
        // Presses fall through to the view and its children beneath the overlay.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        view->installEventFilter(this);
        follow();
    }

    qreal lineWidth() const { return m_width; }
    QColor lineColor() const { return m_color; }

    void setLine(qreal width, const QColor &color)
    {
        m_width = width;
        m_color = color;
        update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A child added later would stack above the overlay; raising it again keeps the border on
        // top.
        if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded))
            follow();
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        if (m_width <= 0)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_color, m_width));
        // The pen is centred on the path, so insetting by half its width keeps the stroke inside:
        // a 4-point line on radius 10 is drawn inset 2 with radius 8.
        const qreal inset = m_width / 2;
        const qreal radius = qMax<qreal>(0, cornerRadius(parentWidget()) - inset);
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
    }

private:
    void follow()
    {
        setGeometry(parentWidget()->rect());
        raise();
    }

    qreal m_width = 0;
    QColor m_color;
};

} // namespace

void setCornerRadius(QWidget *view, qreal radius)
{
    if (!view)
        return;
    // Stored before apply, which reads it back through cornerRadius.
    view->setProperty(kRadiusProperty, radius);
    auto *mask = view->findChild<CornerMask *>(QStringLiteral("kitCornerMask"), Qt::FindDirectChildrenOnly);
    if (!mask)
        mask = new CornerMask(view);
    mask->apply();
}

// A view never given a radius has no property, which reads as 0.
qreal cornerRadius(const QWidget *view) { return view ? view->property(kRadiusProperty).toReal() : 0; }

void setBorder(QWidget *view, qreal width, const QColor &color)
{
    if (!view)
        return;
    auto *border = view->findChild<BorderOverlay *>(QStringLiteral("kitBorder"), Qt::FindDirectChildrenOnly);
    if (!border)
        border = new BorderOverlay(view);
    // A width of 0 keeps the overlay but it paints nothing.
    border->setLine(width, color);
}

namespace {

const BorderOverlay *borderOf(const QWidget *view)
{
    return view ? view->findChild<const BorderOverlay *>(QStringLiteral("kitBorder"), Qt::FindDirectChildrenOnly)
                : nullptr;
}

} // namespace

qreal borderWidth(const QWidget *view)
{
    const BorderOverlay *border = borderOf(view);
    return border ? border->lineWidth() : 0;
}

QColor borderColor(const QWidget *view)
{
    const BorderOverlay *border = borderOf(view);
    return border ? border->lineColor() : QColor();
}

} // namespace kit::Layer
