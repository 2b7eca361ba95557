#pragma once
// The disclosure chevron of a collapsible header: drawn pointing right, turned by its rotation
// (90 degrees reads as closed, 270 degrees as open). A rotation is set, never added.
#include <QWidget>

class ChevronView : public QWidget
{
    Q_OBJECT
public:
    explicit ChevronView(QWidget *parent = nullptr);

    // In radians, as the layer transforms of the platform take it.
    qreal rotation() const { return m_rotation; }
    void setRotation(qreal radians);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_rotation = 0;
};
