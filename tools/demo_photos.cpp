// Writes the demo run's photos: what a driver's phone camera would hold (receipts, goods, damage, his truck,
// his papers) and an album of the same kind, all drawn here so that nothing is downloaded or committed.
//   lumetra-demo-photos FOLDER   writes FOLDER/camera and FOLDER/album (files already there are replaced)
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTextStream>

#include <functional>

namespace {

using Scene = std::function<void(QPainter &, const QSizeF &, QRandomGenerator &)>;

// Moves each colour channel by its own random amount in the range -spread..spread, clamped to
// 0..255; for example, a red of 150 with spread 30 becomes 120..180. It takes three draws from the
// generator, so every call shifts what all later drawing gets.
QColor shaded(const QColor &colour, QRandomGenerator &random, int spread = 30)
{
    // The upper bound of bounded() is exclusive, so the +1 lets the jitter reach +spread.
    const auto jitter = [&](int value) { return qBound(0, value + random.bounded(-spread, spread + 1), 255); };
    return QColor(jitter(colour.red()), jitter(colour.green()), jitter(colour.blue()));
}

// Grey bars where a paper's printed lines would be.
void textLines(QPainter &painter, const QRectF &area, int lines, QRandomGenerator &random)
{
    // Divides the area into equal slots, each holding one bar 35% of a slot tall and 45% to 100%
    // of the area wide. The lines value must not be zero; the callers here pass 5 and 6.
    const qreal step = area.height() / lines;
    for (int i = 0; i < lines; ++i) {
        const qreal width = area.width() * (0.45 + random.generateDouble() * 0.55);
        painter.fillRect(QRectF(area.left(), area.top() + i * step, width, step * 0.35), QColor(90, 90, 90, 170));
    }
}

// Paints the whole frame with a diagonal wood gradient and then draws grain lines whose right ends
// drift by up to 20 px. The receipt and card scenes use it as their background.
void desk(QPainter &painter, const QSizeF &size, QRandomGenerator &random)
{
    QLinearGradient wood(0, 0, size.width(), size.height());
    const QColor base = shaded(QColor(150, 105, 70), random);
    wood.setColorAt(0, base.lighter(115));
    wood.setColorAt(1, base.darker(120));
    painter.fillRect(QRectF(QPointF(), size), wood);
    painter.setPen(QPen(base.darker(135), size.height() / 300));
    // Lines start at a seventeenth of the height and step by a ninth; at a height of 1200 that
    // gives nine lines, from about y 70.6 to y 1137.
    for (qreal y = size.height() / 17; y < size.height(); y += size.height() / 9)
        painter.drawLine(QPointF(0, y), QPointF(size.width(), y + random.bounded(-20, 21)));
}

// A signed receipt on a desk: printed lines, a table, a red stamp and a signature.
void receipt(QPainter &painter, const QSizeF &size, QRandomGenerator &random)
{
    desk(painter, size, random);
    // The translate and rotate put the origin at the image centre and tilt the paper by -8..8
    // degrees; restore() at the end balances this save().
    painter.save();
    painter.translate(size.width() / 2, size.height() / 2);
    painter.rotate(random.bounded(-8, 9));
    // The paper is centred on the origin, 60% of the image wide and 84% tall; at 1200x1600 that is
    // 720x1344.
    const QRectF paper(-size.width() * 0.3, -size.height() * 0.42, size.width() * 0.6, size.height() * 0.84);
    // The shadow is drawn first, offset by 12,14, so the paper covers all of it except a sliver on
    // two sides.
    painter.fillRect(paper.translated(12, 14), QColor(0, 0, 0, 60));
    painter.fillRect(paper, QColor(250, 248, 240));
    // For a paper 720 wide, the margin is 57.6, and the header lines fill the top quarter inside
    // it.
    const qreal margin = paper.width() * 0.08;
    textLines(painter, QRectF(paper.left() + margin, paper.top() + margin, paper.width() - 2 * margin,
                              paper.height() * 0.25),
              5, random);
    painter.setPen(QPen(QColor(60, 60, 60), 3));
    const QRectF table(paper.left() + margin, paper.top() + paper.height() * 0.38, paper.width() - 2 * margin,
                       paper.height() * 0.3);
    painter.drawRect(table);
    // Three inner lines split the table into four rows, and the next line splits it into two
    // columns.
    for (int row = 1; row < 4; ++row)
        painter.drawLine(QPointF(table.left(), table.top() + row * table.height() / 4),
                         QPointF(table.right(), table.top() + row * table.height() / 4));
    painter.drawLine(QPointF(table.center().x(), table.top()), QPointF(table.center().x(), table.bottom()));
    painter.setPen(QPen(QColor(200, 30, 30, 200), 8));
    const qreal stamp = paper.width() * 0.22;
    // The circle's centre sits one radius in from the margins, so it touches the right and bottom
    // margins; at a paper width of 720 the radius is 158.4.
    painter.drawEllipse(QPointF(paper.right() - margin - stamp, paper.bottom() - margin - stamp), stamp, stamp);
    painter.setPen(QPen(QColor(20, 40, 120), 5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath signature(QPointF(paper.left() + margin, paper.bottom() - margin * 2));
    // Six quadratic segments each advance by 0.8 margin and end on a baseline two margins above
    // the bottom. Each control point rises 1 to 3 margins at random, which gives the scrawl its
    // uneven loops.
    for (int i = 1; i <= 6; ++i)
        signature.quadTo(QPointF(paper.left() + margin + i * margin * 0.8 - margin * 0.4,
                                 paper.bottom() - margin * (1 + random.generateDouble() * 2)),
                         QPointF(paper.left() + margin + i * margin * 0.8, paper.bottom() - margin * 2));
    painter.drawPath(signature);
    painter.restore();
}

// Draws a box with a lighter tape strip down its middle, 12% of its width. When damaged is set, it
// also darkens a triangle at the top-right corner and draws a diagonal tear.
void box(QPainter &painter, const QRectF &rect, const QColor &colour, bool damaged)
{
    painter.fillRect(rect, colour);
    painter.fillRect(QRectF(rect.center().x() - rect.width() * 0.06, rect.top(), rect.width() * 0.12, rect.height()),
                     colour.lighter(125));
    painter.setPen(QPen(colour.darker(150), 4));
    painter.drawRect(rect);
    if (!damaged)
        return;
    // A crushed corner and a tear.
    QPainterPath dent;
    dent.moveTo(rect.topRight());
    dent.lineTo(rect.right() - rect.width() * 0.35, rect.top());
    dent.lineTo(rect.right(), rect.top() + rect.height() * 0.4);
    dent.closeSubpath();
    painter.fillPath(dent, colour.darker(220));
    painter.setPen(QPen(QColor(40, 25, 10), 6));
    painter.drawLine(QPointF(rect.left() + rect.width() * 0.2, rect.center().y()),
                     QPointF(rect.left() + rect.width() * 0.45, rect.center().y() + rect.height() * 0.2));
}

// Cardboard boxes stacked in a truck's load space; `damaged` crushes one of them.
void goods(QPainter &painter, const QSizeF &size, QRandomGenerator &random, bool damaged)
{
    painter.fillRect(QRectF(QPointF(), size), QColor(70, 72, 78));
    painter.fillRect(QRectF(0, size.height() * 0.8, size.width(), size.height() * 0.2), QColor(110, 100, 90));
    // The scene has three or four columns. The crushed column is drawn at random even when nothing
    // is damaged, so intact and damaged scenes make the same number of generator draws.
    const int columns = 3 + random.bounded(2);
    const qreal width = size.width() / columns;
    const int crushed = random.bounded(columns);
    for (int column = 0; column < columns; ++column) {
        // Each column is two or three boxes high. Each level takes 24% of the height up from the
        // floor line at 80%, so three levels reach up to 8% from the top.
        const int high = 2 + random.bounded(2);
        for (int level = 0; level < high; ++level) {
            const QRectF rect(column * width + width * 0.06, size.height() * 0.8 - (level + 1) * size.height() * 0.24,
                              width * 0.88, size.height() * 0.23);
            // Only the bottom box of the chosen column is damaged.
            box(painter, rect, shaded(QColor(196, 150, 95), random, 20), damaged && column == crushed && level == 0);
        }
    }
}

void wheel(QPainter &painter, const QPointF &centre, qreal radius)
{
    painter.setBrush(QColor(30, 30, 30));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(QColor(170, 170, 170));
    painter.drawEllipse(centre, radius * 0.45, radius * 0.45);
}

// A truck with its box body on a road under the sky.
void truck(QPainter &painter, const QSizeF &size, QRandomGenerator &random)
{
    QLinearGradient sky(0, 0, 0, size.height() * 0.6);
    sky.setColorAt(0, QColor(90, 150, 220));
    sky.setColorAt(1, QColor(200, 225, 245));
    painter.fillRect(QRectF(0, 0, size.width(), size.height() * 0.6), sky);
    painter.fillRect(QRectF(0, size.height() * 0.6, size.width(), size.height() * 0.4), QColor(85, 85, 90));
    painter.fillRect(QRectF(0, size.height() * 0.78, size.width(), size.height() * 0.02), QColor(240, 240, 240));
    // The picture is laid out in sixteenths of the width. At 1600x1200, unit is 100 and ground is
    // 864, so the body spans x 200..1100 and y 364..804, and the wheels sit at y 834 with a radius
    // of 70.
    const qreal unit = size.width() / 16;
    const qreal ground = size.height() * 0.72;
    const QColor cabColour = shaded(QColor(40, 90, 170), random, 50);
    painter.setRenderHint(QPainter::Antialiasing);
    // The box body is filled without the brush; the brush and pen set just below apply to the cab,
    // its window and the wheels.
    painter.fillRect(QRectF(unit * 2, ground - unit * 5, unit * 9, unit * 4.4), shaded(QColor(225, 225, 225), random));
    painter.setBrush(cabColour);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(unit * 11.2, ground - unit * 4, unit * 3, unit * 3.4), unit * 0.4, unit * 0.4);
    painter.setBrush(QColor(170, 210, 240));
    painter.drawRect(QRectF(unit * 12.6, ground - unit * 3.6, unit * 1.3, unit * 1.2));
    // Two wheels sit under the body and the third sits under the cab, which spans 11.2..14.2
    // units.
    for (const qreal x : {3.5, 5.0, 12.6})
        wheel(painter, QPointF(unit * x, ground - unit * 0.3), unit * 0.7);
}

// An identity card or a licence on a desk: a photo box and printed lines on a coloured card.
void card(QPainter &painter, const QSizeF &size, QRandomGenerator &random, const QColor &colour)
{
    desk(painter, size, random);
    painter.setRenderHint(QPainter::Antialiasing);
    // The card is 76% by 60% of the frame. Its shadow offset (10,12) and corner radius (24) are in
    // pixels, so they do not scale with the size.
    const QRectF rect(size.width() * 0.12, size.height() * 0.2, size.width() * 0.76, size.height() * 0.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawRoundedRect(rect.translated(10, 12), 24, 24);
    QLinearGradient face(rect.topLeft(), rect.bottomRight());
    face.setColorAt(0, colour.lighter(130));
    face.setColorAt(1, colour);
    painter.setBrush(face);
    painter.drawRoundedRect(rect, 24, 24);
    // The portrait is placed in the right third of the card. The head circle and the rounded
    // shoulders that follow use the grey brush set next, with the NoPen set earlier.
    const QRectF portrait(rect.right() - rect.width() * 0.32, rect.top() + rect.height() * 0.15, rect.width() * 0.24,
                          rect.height() * 0.6);
    painter.fillRect(portrait, QColor(235, 235, 235));
    painter.setBrush(QColor(120, 120, 130));
    painter.drawEllipse(QPointF(portrait.center().x(), portrait.top() + portrait.height() * 0.35),
                        portrait.width() * 0.22, portrait.width() * 0.22);
    painter.drawRoundedRect(QRectF(portrait.left() + portrait.width() * 0.18, portrait.top() + portrait.height() * 0.6,
                                   portrait.width() * 0.64, portrait.height() * 0.4),
                            20, 20);
    textLines(painter,
              QRectF(rect.left() + rect.width() * 0.07, rect.top() + rect.height() * 0.18, rect.width() * 0.5,
                     rect.height() * 0.66),
              6, random);
}

// A road through hills, for the album's other photos.
void landscape(QPainter &painter, const QSizeF &size, QRandomGenerator &random)
{
    // The gradient runs over the top 55%, but it fills the whole frame; the hills then cover the
    // lower part.
    QLinearGradient sky(0, 0, 0, size.height() * 0.55);
    sky.setColorAt(0, shaded(QColor(80, 140, 215), random));
    sky.setColorAt(1, shaded(QColor(245, 210, 170), random));
    painter.fillRect(QRectF(QPointF(), size), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Three ridges are drawn from back to front, each with its base 10% lower and a colour that
    // moves from (60,120,70) towards (100,90,70).
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath hills(QPointF(0, size.height()));
        const qreal base = size.height() * (0.45 + layer * 0.1);
        for (int i = 0; i <= 6; ++i)
            hills.lineTo(size.width() * i / 6, base - random.bounded(int(size.height() * 0.12) + 1));
        hills.lineTo(size.width(), size.height());
        painter.setBrush(shaded(QColor(60 + layer * 20, 120 - layer * 15, 70), random, 15));
        painter.drawPath(hills);
    }
    // The road is a trapezoid, from 35%..75% of the width at the bottom to a 2%-wide top at 62% of
    // the height.
    QPainterPath road(QPointF(size.width() * 0.35, size.height()));
    road.lineTo(size.width() * 0.49, size.height() * 0.62);
    road.lineTo(size.width() * 0.51, size.height() * 0.62);
    road.lineTo(size.width() * 0.75, size.height());
    painter.setBrush(QColor(80, 80, 85));
    painter.drawPath(road);
}

// One file to write: name is its file name, and its suffix picks the image format when saving;
// size is in pixels; scene paints the content.
struct Photo
{
    QString name;
    QSize size;
    Scene scene;
};

QList<Photo> cameraPhotos()
{
    // These lambdas fit goods and card to the Scene signature by fixing the damage flag or the
    // card colour.
    const auto damaged = [](QPainter &p, const QSizeF &s, QRandomGenerator &r) { goods(p, s, r, true); };
    const auto intact = [](QPainter &p, const QSizeF &s, QRandomGenerator &r) { goods(p, s, r, false); };
    const auto identity = [](QPainter &p, const QSizeF &s, QRandomGenerator &r) { card(p, s, r, {90, 150, 200}); };
    const auto licence = [](QPainter &p, const QSizeF &s, QRandomGenerator &r) { card(p, s, r, {70, 120, 90}); };
    return {{QStringLiteral("IMG_0001.jpg"), {1200, 1600}, receipt},
            {QStringLiteral("IMG_0002.jpg"), {1600, 1200}, damaged},
            {QStringLiteral("IMG_0003.jpg"), {1600, 1200}, intact},
            {QStringLiteral("IMG_0004.jpg"), {1600, 1200}, truck},
            {QStringLiteral("IMG_0005.jpg"), {1600, 1200}, identity},
            {QStringLiteral("IMG_0006.jpg"), {1600, 1200}, licence},
            {QStringLiteral("IMG_0007.jpg"), {1200, 1600}, receipt},
            {QStringLiteral("IMG_0008.jpg"), {1600, 1200}, damaged}};
}

QList<Photo> albumPhotos()
{
    // The album starts as the camera list, with IMG_ renamed to photo-. Entry 2 (the intact goods)
    // then becomes a smaller PNG, and four more photos are added, for twelve in all.
    QList<Photo> photos = cameraPhotos();
    for (Photo &photo : photos)
        photo.name.replace(QStringLiteral("IMG_"), QStringLiteral("photo-"));
    photos[2].name = QStringLiteral("photo-0003.png");
    photos[2].size = {900, 675};
    photos.append({QStringLiteral("photo-0009.jpg"), {1600, 1000}, landscape});
    photos.append({QStringLiteral("photo-0010.jpg"), {1000, 1600}, landscape});
    photos.append({QStringLiteral("photo-0011.png"), {800, 600}, truck});
    photos.append({QStringLiteral("photo-0012.jpg"), {1600, 1200}, landscape});
    return photos;
}

// A single generator serves the whole list, so each photo depends on the seed and on every scene
// before it; the same seed and list give the same images. The function stops at the first failure,
// and files already written stay in place.
bool writePhotos(const QString &folder, const QList<Photo> &photos, quint32 seed)
{
    if (!QDir().mkpath(folder)) {
        QTextStream(stderr) << "lumetra-demo-photos: cannot make " << folder << '\n';
        return false;
    }
    QRandomGenerator random(seed);
    for (const Photo &photo : photos) {
        // The image is not cleared; every scene here begins by covering the whole frame.
        QImage image(photo.size, QImage::Format_RGB32);
        // A new painter for each image starts from default state, so the antialiasing, pens and
        // brushes of one scene do not carry over to the next.
        QPainter painter(&image);
        photo.scene(painter, QSizeF(photo.size), random);
        // Painting is ended before saving the image.
        painter.end();
        const QString path = QDir(folder).filePath(photo.name);
        // A null format lets save() choose the format from the suffix; 85 is passed as the
        // quality.
        if (!image.save(path, nullptr, 85)) {
            QTextStream(stderr) << "lumetra-demo-photos: cannot write " << path << '\n';
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exactly one argument that does not start with '-' is accepted. -h or --help prints the usage
    // and returns 0, any other misuse returns 2, and a write failure returns 1.
    if (args.size() != 2 || args.at(1).startsWith(QLatin1Char('-'))) {
        QTextStream(stderr) << "Usage: lumetra-demo-photos FOLDER\n"
                               "Writes the demo's camera photos to FOLDER/camera and its album to FOLDER/album.\n";
        return args.size() == 2 && (args.at(1) == QLatin1String("--help") || args.at(1) == QLatin1String("-h")) ? 0
                                                                                                                  : 2;
    }
    const QDir root(args.at(1));
    // The && means the album is not written if the camera folder fails. Its different seed makes
    // the album's copies of the same scenes differ from the camera photos.
    return writePhotos(root.filePath(QStringLiteral("camera")), cameraPhotos(), 2026)
                   && writePhotos(root.filePath(QStringLiteral("album")), albumPhotos(), 1214)
               ? 0
               : 1;
}
