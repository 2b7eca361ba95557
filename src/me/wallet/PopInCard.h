#pragma once
// The card of a payment pad. Widgets have no layer transform, so its scale is played by its geometry (its
// base frame scaled about the frame's centre) and its opacity by an opacity effect; both stay readable.
#include <QWidget>

class QGraphicsOpacityEffect;

class PopInCard : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal scale READ scale WRITE setScale)
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)
public:
    explicit PopInCard(QWidget *parent = nullptr);

    // The frame at scale 1.
    void setBaseGeometry(const QRect &frame);
    QRect baseGeometry() const { return m_base; }

    qreal scale() const { return m_scale; }
    void setScale(qreal scale);
    qreal opacity() const { return m_opacity; }
    // Kept between 0 and 1 (a spring may overshoot).
    void setOpacity(qreal opacity);

private:
    void applyScale();

    QRect m_base;
    qreal m_scale = 1;
    qreal m_opacity = 1;
    QGraphicsOpacityEffect *m_fade;
};
