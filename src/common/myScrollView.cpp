#include "common/myScrollView.h"

#include <QCoreApplication>
#include <QMouseEvent>

void myScrollView::mousePressEvent(QMouseEvent *event)
{
    kit::ScrollView::mousePressEvent(event);
    // A press the scroll view refused travels to the parent by itself.
    if (event->isAccepted() && !isDragging())
        passToNextResponder(event);
}

void myScrollView::mouseReleaseEvent(QMouseEvent *event)
{
    // The scroll view stops dragging as it handles the release: ask before.
    const bool dragged = isDragging();
    kit::ScrollView::mouseReleaseEvent(event);
    if (!dragged)
        passToNextResponder(event);
}

void myScrollView::passToNextResponder(const QMouseEvent *event)
{
    QWidget *next = parentWidget();
    if (!next)
        return;
    QMouseEvent copy(event->type(), next->mapFromGlobal(event->globalPosition()), event->scenePosition(),
                     event->globalPosition(), event->button(), event->buttons(), event->modifiers(),
                     event->pointingDevice());
    QCoreApplication::sendEvent(next, &copy);
}
