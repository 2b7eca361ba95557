#pragma once
// A sheet that slides up from the bottom of its view: the view dims what lies behind it, and the panel's
// bottom edge sits `bottomConstant` above the view's bottom (a negative constant lowers it below the edge),
// as a bottom layout constraint would.
#include <QWidget>

class SlideUpSheet : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal bottomConstant READ bottomConstant WRITE setBottomConstant)
public:
    explicit SlideUpSheet(QWidget *parent = nullptr);

    // The white panel, as high as the caller makes it.
    QWidget *panel() const { return m_panel; }
    qreal bottomConstant() const { return m_bottom; }
    void setBottomConstant(qreal constant);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placePanel();

    QWidget *m_panel;
    qreal m_bottom = 0;
};
