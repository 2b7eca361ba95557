#pragma once
// The dark background of a photo opened full-window over the whole window, holding the photo; a tap
// anywhere runs its tap block.
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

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

    // Opens the photo of `imageView` over the key window: from the thumbnail's frame (written to `oldframe`, in
    // the window's coordinates) to the screen's width and the height its aspect ratio gives, centred, while the
    // background darkens, in 0.3 s. Nothing opens for a photo without a size (nullptr); the caller sets tapBlock.
    static FullWindowPhotoView *openFrom(kit::ImageView *imageView, QRect &oldframe);
    // Shrinks the photo back to `oldframe` while the background fades, in 0.3 s, then removes the view.
    void closeTo(const QRect &oldframe);
    // A tap runs `hide` of the screen that opened the photo (its hideImage) while that screen lives; once it is
    // gone, a tap only removes the view.
    template<class Owner>
    void closeOnTap(std::weak_ptr<Owner> owner, void (Owner::*hide)(FullWindowPhotoView *))
    {
        tapBlock = [this, owner = std::move(owner), hide] {
            if (const auto screen = owner.lock())
                ((*screen).*hide)(this);
            else
                deleteLater();
        };
    }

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
