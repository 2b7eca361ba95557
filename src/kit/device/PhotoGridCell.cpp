/*
 * Draws one photo of the grid itself in paintEvent, with two child labels over it: a centred
 * "unreadable" notice shown only for a null thumbnail, and a round tick badge that resizeEvent
 * pins to the top-right corner. setThumbnail and setTickOrder store the state, show or hide the
 * labels and repaint. prepareForReuse resets both, so a recycled cell shows nothing of its
 * previous photo.
 */
#include "kit/device/PhotoGridCell.h"

#include "kit/views/Screen.h"

#include <QLabel>
#include <QPainter>

namespace kit {
namespace {

// The badge's diameter, and its distance from the cell's top and right edges, in pixels.
constexpr int kTickSide = 22;
constexpr int kTickMargin = 4;
const QColor kUnreadableGrey(229, 229, 229);
// A ticked photo is veiled a little, as the phone's library does.
const QColor kTickedVeil(255, 255, 255, 70);

} // namespace

PhotoGridCell::PhotoGridCell(QWidget *parent)
    : CollectionViewCell(QString(), parent),
      m_unreadable(new QLabel(QStringLiteral("无法读取"), this)),
      m_tick(new QLabel(this))
{
    setObjectName(QStringLiteral("photoCell"));
    m_unreadable->setObjectName(QStringLiteral("photoUnreadable"));
    m_unreadable->setAlignment(Qt::AlignCenter);
    m_unreadable->setFont(Screen::font(12));
    m_unreadable->setStyleSheet(QStringLiteral("color:#888888;"));
    m_unreadable->hide();
    m_tick->setObjectName(QStringLiteral("photoTick"));
    m_tick->setAlignment(Qt::AlignCenter);
    m_tick->setFixedSize(kTickSide, kTickSide);
    m_tick->setFont(Screen::boldFont(12));
    m_tick->hide();
}

void PhotoGridCell::setThumbnail(const QImage &thumbnail)
{
    m_thumbnail = thumbnail;
    // The notice shows over the grey fill exactly when there is no thumbnail.
    m_unreadable->setVisible(thumbnail.isNull());
    update();
}

void PhotoGridCell::setTickOrder(int order)
{
    m_tickOrder = order;
    // Only kNoTick hides the badge. kUnticked shows an empty translucent circle, and a positive
    // order shows a filled blue circle with the number in it.
    m_tick->setVisible(order != kNoTick);
    m_tick->setText(order > 0 ? QString::number(order) : QString());
    // Half the side as the border radius makes the square label round: 11 px for a 22 px side.
    const QString radius = QString::number(kTickSide / 2);
    m_tick->setStyleSheet(order > 0 ? QStringLiteral("QLabel{color:white;background:#2f8ff0;border:1px solid white;"
                                                     "border-radius:%1px;}")
                                          .arg(radius)
                                    : QStringLiteral("QLabel{background:rgba(0,0,0,40);border:1.5px solid white;"
                                                     "border-radius:%1px;}")
                                          .arg(radius));
    update();
}

void PhotoGridCell::prepareForReuse()
{
    CollectionViewCell::prepareForReuse();
    setThumbnail(QImage());
    setTickOrder(kNoTick);
}

void PhotoGridCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_thumbnail.isNull()) {
        // A missing thumbnail is painted as a plain grey tile, with no veil even if ticked.
        painter.fillRect(rect(), kUnreadableGrey);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The thumbnail is stretched to the cell's rectangle; a square thumbnail in a square cell
    // keeps its proportions.
    painter.drawImage(rect(), m_thumbnail);
    // The veil covers only ticked photos. The badge is a child widget and is painted after its
    // parent, so it stays above the veil.
    if (m_tickOrder > 0)
        painter.fillRect(rect(), kTickedVeil);
}

void PhotoGridCell::resizeEvent(QResizeEvent *event)
{
    CollectionViewCell::resizeEvent(event);
    // The notice fills the whole cell so that its text stays centred.
    m_unreadable->setGeometry(rect());
    // The badge sits 4 px in from the top and right edges: at x = width − 26.
    m_tick->move(width() - kTickSide - kTickMargin, kTickMargin);
}

} // namespace kit
