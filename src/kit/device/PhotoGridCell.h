#pragma once
// A photo in the photo grid: its square thumbnail, or "无法读取" on grey for a file that is no readable
// image; where photos are ticked, a circle in the corner, empty or holding the photo's place in the choice.
#include "kit/views/CollectionViewCell.h"

#include <QImage>

class QLabel;

namespace kit {

class PhotoGridCell : public CollectionViewCell
{
    Q_OBJECT
public:
    // No circle: photos are taken with a tap, not ticked.
    static constexpr int kNoTick = -1;
    static constexpr int kUnticked = 0;

    explicit PhotoGridCell(QWidget *parent = nullptr);

    // A null thumbnail shows the photo as unreadable.
    void setThumbnail(const QImage &thumbnail);
    QImage thumbnail() const { return m_thumbnail; }
    bool isUnreadable() const { return m_thumbnail.isNull(); }
    // kNoTick, kUnticked, or the photo's place (from 1) among the ticked ones.
    void setTickOrder(int order);
    int tickOrder() const { return m_tickOrder; }

    void prepareForReuse() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_thumbnail;
    int m_tickOrder = kNoTick;
    QLabel *m_unreadable;
    QLabel *m_tick;
};

} // namespace kit
