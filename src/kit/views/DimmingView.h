#pragma once
// A layer that dims what lies behind it with translucent black, as under alerts, sheets and cards.
#include <QWidget>

namespace kit {

class DimmingView : public QWidget
{
public:
    // `alpha` is the opacity of the black, 0 to 1.
    explicit DimmingView(qreal alpha, QWidget *parent = nullptr) : QWidget(parent), m_alpha(alpha) {}

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_alpha;
};

} // namespace kit
