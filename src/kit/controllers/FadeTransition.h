#pragma once
// A fade over a whole window: what the window shows now fades out over what it shows next.
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace kit {

class FadeTransition : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)
public:
    // Takes a picture of `window`, runs `change`, then lays the picture over the changed window and
    // fades it out over `ms` (scaled like every animation).
    static void run(QWidget *window, int ms, const std::function<void()> &change);

    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FadeTransition(const QPixmap &picture, QWidget *window);

    QPixmap m_picture;
    qreal m_opacity = 1;
};

} // namespace kit
