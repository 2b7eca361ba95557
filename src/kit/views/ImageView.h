#pragma once
// A view that draws one image, scaled as its content mode says, optionally with rounded corners.
// It can be set from a URL: the placeholder shows until the image arrives and stays when the
// load fails or the URL is refused.
#include <QImage>
#include <QPixmap>
#include <QUrl>
#include <QWidget>

namespace kit {

class ImageView : public QWidget
{
    Q_OBJECT
public:
    enum class ContentMode { ScaleToFill, AspectFit, AspectFill, Center };

    explicit ImageView(QWidget *parent = nullptr);
    explicit ImageView(const QImage &image, QWidget *parent = nullptr);

    QImage image() const { return m_image; }
    // Shows `image`; an image still on its way from an earlier setImageWithURL is not shown.
    void setImage(const QImage &image);
    ContentMode contentMode() const { return m_contentMode; }
    void setContentMode(ContentMode mode);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);

    void setImageWithURL(const QUrl &url, const QImage &placeholder = QImage());
    QUrl imageURL() const { return m_url; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF targetRect() const;
    void showImage(const QImage &image);

    const QPixmap &drawn();

    QImage m_image;
    ContentMode m_contentMode = ContentMode::ScaleToFill;
    qreal m_cornerRadius = 0;
    QUrl m_url;
    // The image as last drawn at the view's size (scaled, clipped, rounded): a list repaints its rows at every
    // scroll step, and then only copies it.
    QPixmap m_drawn;
    bool m_stale = true;
};

} // namespace kit
