#pragma once
// A flat button drawn by itself: a rounded fill with an optional border and its title centred, in colours set
// once. It takes no style sheet, and keeps what it drew until its title, size, font or colours change, so a cell
// that shows many of them (and is repainted at every scroll step) only copies them onto the screen.
#include <QColor>
#include <QPixmap>
#include <QPushButton>

namespace kit {

class FlatButton : public QPushButton
{
    Q_OBJECT
public:
    explicit FlatButton(const QString &title = QString(), QWidget *parent = nullptr);

    void setFillColor(const QColor &color);
    QColor fillColor() const { return m_fill; }
    // A border of one point; an invalid colour draws none.
    void setBorderColor(const QColor &color);
    QColor borderColor() const { return m_border; }
    void setTitleColor(const QColor &color);
    QColor titleColor() const { return m_title; }
    void setCornerRadius(qreal radius);
    // Room between the title and the edge, left and right, then top and bottom.
    void setPadding(int horizontal, int vertical);

    // Where the title is drawn, centred: the button less its border.
    QRect titleRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void restyle();
    int borderWidth() const;
    const QPixmap &drawn();

    QColor m_fill = Qt::transparent;
    QColor m_border;
    QColor m_title = Qt::black;
    qreal m_radius = 0;
    int m_horizontalPadding = 0;
    int m_verticalPadding = 0;
    QPixmap m_drawn;
    QString m_drawnTitle;
    bool m_stale = true;
};

} // namespace kit
