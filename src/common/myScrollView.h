#pragma once
// The scroll view of forms: a touch that begins or ends while it is not being dragged is also handed to
// the view behind it, so a tap on the form's background reaches the screen (to end editing, say).
#include "kit/views/ScrollView.h"

class myScrollView : public kit::ScrollView
{
    Q_OBJECT
public:
    using kit::ScrollView::ScrollView;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void passToNextResponder(const QMouseEvent *event);
};
