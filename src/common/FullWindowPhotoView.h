#pragma once
// The dark background of a photo opened full-window over the whole window, holding the photo; a tap
// anywhere runs its tap block.
#include <QWidget>

#include <functional>

class QGraphicsOpacityEffect;

namespace kit {
class ImageView;
}

class FullWindowPhotoView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal alpha READ alpha WRITE setAlpha)
public:
    FullWindowPhotoView(const QImage &image, QWidget *window);

    // The photo (the platform's view with tag 1).
    kit::ImageView *imageView = nullptr;
    std::function<void()> tapBlock;

    // The opacity of the background and the photo together.
    qreal alpha() const;
    void setAlpha(qreal alpha);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QGraphicsOpacityEffect *m_opacity;
};
