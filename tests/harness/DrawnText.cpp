#include "harness/DrawnText.h"

#include "harness/Harness.h"
#include "kit/controllers/StatusBar.h"
#include "kit/controllers/ViewController.h"
#include "kit/controllers/Window.h"
#include "kit/views/FlatButton.h"
#include "kit/views/Label.h"
#include "kit/views/Screen.h"
#include "kit/views/ScrollView.h"
#include "kit/views/TableView.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionToolButton>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <cmath>
#include <optional>

namespace harness {

namespace {

// A widget named by the cell or view that holds it and its object name, with why it is named.
struct NamedWidget
{
    const char *holder;
    const char *widget;
    const char *reason;
};

// Widgets that draw their text cut on purpose.
const NamedWidget kCutOnPurpose[] = {
    {"ConsultListTableViewCell", "subTitleLabel",
     "the consultation list shows the latest message on one line of a row of fixed height"},
    {"kit::NavigationBar", "navigationTitle",
     "the navigation bar's title is one line, ended with an ellipsis where the buttons leave it too little room"},
};

// Widgets that a screenshot catches or misses as the moment it is taken falls: two runs compare their texts only
// where both caught them.
const NamedWidget kPassing[] = {
    {"kit::Window", "toast", "a toast stands for a few seconds, and a step may be saved while one goes"},
};

template<std::size_t N>
bool isNamedIn(const NamedWidget (&table)[N], const QWidget &widget)
{
    for (const NamedWidget &entry : table) {
        if (widget.objectName() != QLatin1String(entry.widget))
            continue;
        for (const QObject *holder = widget.parent(); holder; holder = holder->parent())
            if (holder->inherits(entry.holder))
                return true;
    }
    return false;
}

// The widget's own class, or the nearest holder that is neither Qt's nor the kit's: a cell, a view of ours.
QString holderName(const QWidget &widget)
{
    for (const QObject *holder = widget.parent(); holder; holder = holder->parent()) {
        const QString name = QString::fromLatin1(holder->metaObject()->className());
        if (!name.startsWith(u'Q') && !name.startsWith(QLatin1String("kit::")))
            return name;
    }
    return QStringLiteral("the window");
}

QString describe(const QWidget &widget)
{
    const QString name = widget.objectName().isEmpty() ? QStringLiteral("(unnamed)") : widget.objectName();
    return QStringLiteral("%1 › %2 (%3)")
        .arg(holderName(widget), name, QString::fromLatin1(widget.metaObject()->className()));
}

bool isRichText(const QLabel &label)
{
    return label.textFormat() == Qt::RichText
           || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

QString plainTextOf(const QLabel &label)
{
    if (!isRichText(label))
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

// A text on one line: its line breaks as blanks.
QString oneLine(QString text)
{
    for (QChar &c : text)
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return text;
}

// What a field shows: its text as drawn (a secure entry's as dots), or its placeholder while empty.
QString shownLineOf(const QLineEdit &field)
{
    return field.text().isEmpty() ? field.placeholderText() : field.displayText();
}

QString shownTextOf(const QPlainTextEdit &view)
{
    return view.document()->isEmpty() ? view.placeholderText() : view.toPlainText();
}

bool drawsTitle(const QAbstractButton &button)
{
    const auto *tool = qobject_cast<const QToolButton *>(&button);
    return !(tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull());
}

// The text a widget draws, on one line; empty for a widget that draws none.
QString drawnTextOf(const QWidget &widget)
{
    if (qobject_cast<const kit::StatusBar *>(&widget))
        return kit::StatusBar::shownTime();
    if (auto *label = qobject_cast<const QLabel *>(&widget))
        return oneLine(plainTextOf(*label));
    if (auto *button = qobject_cast<const QAbstractButton *>(&widget))
        return drawsTitle(*button) ? oneLine(button->text()) : QString();
    if (auto *field = qobject_cast<const QLineEdit *>(&widget))
        return shownLineOf(*field);
    if (auto *view = qobject_cast<const QPlainTextEdit *>(&widget))
        return oneLine(shownTextOf(*view));
    return {};
}

// Room that bounds no text.
constexpr int kUnbounded = 1 << 20;

// The size of `text` laid out as a style draws a title: its lines one under another.
QSize textSize(const QString &text, const QFont &font)
{
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, kUnbounded, kUnbounded), Qt::AlignLeft | Qt::AlignTop, text)
        .size();
}

QString needsRoom(const QSize &needed, const QSize &room)
{
    return QStringLiteral("a line %1x%2 px in %3x%4 px")
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// What a label of one line draws of its text: a kit label says so itself; a plain label clips what its width
// does not hold, read here as the text cut where it ends.
QString shownLine(const QLabel &label, const QString &text)
{
    if (auto *kitLabel = qobject_cast<const kit::Label *>(&label))
        return kitLabel->shownText();
    const int room = label.contentsRect().width() - 2 * label.margin() - label.indent() * (label.indent() > 0);
    const QFontMetricsF metrics(label.font(), &label);
    if (std::ceil(metrics.horizontalAdvance(text)) <= room)
        return text;
    QString shown;
    for (const QChar c : text) {
        if (metrics.horizontalAdvance(shown + c) > room)
            break;
        shown += c;
    }
    return shown + QStringLiteral(" [clipped]");
}

// A wrapping label draws the lines its height holds: one short of a quarter line or more loses glyphs (less is the
// rounding of a layout to whole pixels, within the lines' own spacing).
bool wrapsIntoItsHeight(const QLabel &label)
{
    return label.heightForWidth(label.width()) - label.height() < label.fontMetrics().lineSpacing() / 4;
}

// Where a label draws its text: its contents less its margin.
QRect textRoom(const QLabel &label)
{
    const int margin = label.margin();
    return label.contentsRect().adjusted(margin, margin, -margin, -margin);
}

// A rich text's spans may be larger than the label's font: the label lays them out at the size it hints.
std::optional<QString> richCutOf(const QLabel &label)
{
    const QSize needed = label.sizeHint();
    if (needed.width() <= label.width() && needed.height() <= label.height())
        return std::nullopt;
    return QStringLiteral("its spans %1x%2 px in %3x%4 px")
        .arg(needed.width())
        .arg(needed.height())
        .arg(label.width())
        .arg(label.height());
}

std::optional<QString> cutOf(const QLabel &label)
{
    if (label.wordWrap()) {
        if (wrapsIntoItsHeight(label))
            return std::nullopt;
        return QStringLiteral("drawn as the lines that %1 px hold (%2 px needed)")
            .arg(label.height())
            .arg(label.heightForWidth(label.width()));
    }
    if (isRichText(label))
        return richCutOf(label);
    const QString line = oneLine(plainTextOf(label));
    const QString shown = shownLine(label, line);
    if (shown != line)
        return QStringLiteral("drawn as \"%1\"").arg(shown);
    const int lineHeight = label.fontMetrics().height();
    if (lineHeight <= textRoom(label).height())
        return std::nullopt;
    return QStringLiteral("a line %1 px high in %2 px").arg(lineHeight).arg(textRoom(label).height());
}

// Between a button's icon and its title, as the style lays them out.
constexpr int kIconGap = 4;

QRect pushButtonTitleRoom(const QPushButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.features = button.isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    if (!button.icon().isNull())
        room.setLeft(room.left() + button.iconSize().width() + kIconGap);
    return room;
}

QRect toolButtonTitleRoom(const QToolButton &button)
{
    QStyleOptionToolButton option;
    option.initFrom(&button);
    option.subControls = QStyle::SC_ToolButton;
    option.toolButtonStyle = button.toolButtonStyle();
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    QRect room = button.style()
                     ->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, &button)
                     .adjusted(frame, frame, -frame, -frame);
    if (button.icon().isNull())
        return room;
    if (button.toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
        return room.adjusted(0, button.iconSize().height() + kIconGap - 1, 0, -1);
    if (button.toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
        return room.adjusted(button.iconSize().width() + kIconGap, 0, 0, 0);
    return room;
}

// Where a button draws its title: within its border and padding, beside or under its icon.
QRect titleRoom(const QAbstractButton &button)
{
    if (auto *flat = qobject_cast<const kit::FlatButton *>(&button))
        return flat->titleRect();
    if (auto *tool = qobject_cast<const QToolButton *>(&button))
        return toolButtonTitleRoom(*tool);
    if (auto *push = qobject_cast<const QPushButton *>(&button))
        return pushButtonTitleRoom(*push);
    return button.contentsRect();
}

std::optional<QString> cutOf(const QAbstractButton &button)
{
    const QSize needed = textSize(button.text(), button.font());
    const QSize room = titleRoom(button).size();
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return std::nullopt;
    return needsRoom(needed, room);
}

// The rect a field's line is drawn in, as QLineEdit lays it out: its contents less its text margins and the two
// pixels it keeps on either side.
QRect lineRoom(const QLineEdit &field)
{
    constexpr int kSideMargin = 2;
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (field.isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    return field.style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, &field)
        .marginsRemoved(field.textMargins())
        .adjusted(kSideMargin, 0, -kSideMargin, 0);
}

std::optional<QString> cutOf(const QLineEdit &field)
{
    const QSize room = lineRoom(field).size();
    QSize needed = textSize(shownLineOf(field), field.font());
    needed.setHeight(qMax(needed.height(), field.fontMetrics().height()));
    // The line of the field in focus scrolls with the caret as the user types.
    const bool scrolls = field.hasFocus() && !field.text().isEmpty();
    if (needed.height() <= room.height() && (scrolls || needed.width() <= room.width()))
        return std::nullopt;
    return needsRoom(needed, room);
}

// A text view scrolls its text; it must hold one line of it, and its placeholder whole.
std::optional<QString> cutOf(const QPlainTextEdit &view)
{
    const int margin = qRound(view.document()->documentMargin());
    const QRect room = view.viewport()->rect().adjusted(margin, margin, 0, 0);
    const QFontMetrics metrics(view.font());
    const int needed = view.document()->isEmpty()
                           ? metrics
                                 .boundingRect(QRect(0, 0, room.width(), kUnbounded), Qt::AlignTop | Qt::TextWordWrap,
                                               view.placeholderText())
                                 .height()
                           : metrics.height();
    if (needed <= room.height())
        return std::nullopt;
    return QStringLiteral("its first lines %1 px high in %2 px").arg(needed).arg(room.height());
}

// The parent of a scroll view's content is the content view, which scrolls every part of it into view.
bool scrollsItsChildren(const QWidget &parent)
{
    if (qobject_cast<const kit::ScrollView *>(&parent))
        return true;
    const auto *scrollView = qobject_cast<const kit::ScrollView *>(parent.parentWidget());
    return scrollView && scrollView->contentView() == &parent;
}

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

// A widget that reaches out of its parent, or of any ancestor up to the content of a scroll view, loses what lies
// outside, its text or its border (an ancestor that shows nothing, a panel folded away, cuts nothing).
std::optional<QString> cutByAncestor(const QWidget &widget)
{
    if (widget.isWindow())
        return std::nullopt;
    QRect rect = widget.geometry();
    for (const QWidget *ancestor = widget.parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (scrollsItsChildren(*ancestor) || ancestor->visibleRegion().isEmpty())
            return std::nullopt;
        if (!ancestor->rect().contains(rect))
            return QStringLiteral("cut by %1%2: %3 in %4x%5")
                .arg(ancestor == widget.parentWidget() ? QStringLiteral("its parent ") : QString(), describe(*ancestor),
                     rectText(rect))
                .arg(ancestor->width())
                .arg(ancestor->height());
        if (ancestor->isWindow())
            return std::nullopt;
        rect.translate(ancestor->pos());
    }
    return std::nullopt;
}

std::optional<QString> cutOf(const QWidget &widget)
{
    if (widget.width() <= 0 || drawnTextOf(widget).isEmpty())
        return std::nullopt;
    if (const auto cut = cutByAncestor(widget))
        return cut;
    if (auto *label = qobject_cast<const QLabel *>(&widget))
        return cutOf(*label);
    if (auto *button = qobject_cast<const QAbstractButton *>(&widget))
        return cutOf(*button);
    if (auto *field = qobject_cast<const QLineEdit *>(&widget))
        return cutOf(*field);
    if (auto *view = qobject_cast<const QPlainTextEdit *>(&widget))
        return cutOf(*view);
    return std::nullopt;
}

// The size of a label's text as laid out in its room: its lines (its spans' for a rich text), or the one line shown.
QSize labelTextSize(const QLabel &label, const QRect &room)
{
    const QSize margins = label.size() - room.size();
    if (label.wordWrap())
        return {room.width(), label.heightForWidth(label.width()) - margins.height()};
    if (isRichText(label))
        return label.sizeHint() - margins;
    return {label.fontMetrics().horizontalAdvance(shownLine(label, oneLine(plainTextOf(label)))),
            label.fontMetrics().height()};
}

// Where a widget draws its text, in its own coordinates: the text's lines placed in their room as its alignment
// places them.
QRect textRectOf(const QWidget &widget)
{
    const auto placed = [&](Qt::Alignment alignment, const QSize &size, const QRect &room) {
        return QStyle::alignedRect(widget.layoutDirection(), alignment, size.boundedTo(room.size()), room);
    };
    if (auto *label = qobject_cast<const QLabel *>(&widget)) {
        const QRect room = textRoom(*label);
        return placed(label->alignment(), labelTextSize(*label, room), room);
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(&widget))
        return placed(Qt::AlignCenter, textSize(button->text(), button->font()), titleRoom(*button));
    if (auto *field = qobject_cast<const QLineEdit *>(&widget)) {
        const QSize line = textSize(shownLineOf(*field), field->font());
        return placed(field->alignment(), {line.width(), qMax(line.height(), field->fontMetrics().height())},
                      lineRoom(*field));
    }
    if (auto *view = qobject_cast<const QPlainTextEdit *>(&widget))
        return view->viewport()->geometry();
    return placed(Qt::AlignCenter, textSize(drawnTextOf(widget), widget.font()), widget.rect());
}

// The part of a widget its ancestors leave in sight, in the coordinates of `top`, one of them.
QRect sightIn(const QWidget &widget, const QWidget &top)
{
    QRect sight = widget.rect();
    QPoint offset;
    for (const QWidget *at = &widget; at != &top && at->parentWidget(); at = at->parentWidget()) {
        offset += at->pos();
        sight &= at->parentWidget()->rect().translated(-offset);
    }
    return sight.translated(offset);
}

// The part `region` (in the widget's coordinates) of a widget as it draws it with what it holds, at one image pixel a
// point whatever the screen's pixel ratio, into `image` at `offset`; without the background its parents give it.
void renderPart(const QWidget &widget, const QRect &region, QImage &image, const QPoint &offset)
{
    const_cast<QWidget &>(widget).render(&image, offset, QRegion(region), QWidget::DrawChildren);
}

// The colour most of `image` has: what a text is drawn on.
QRgb groundOf(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            std::tie(ground, most) = std::make_pair(it.key(), it.value());
    return ground;
}

QImage transparentImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// What is drawn over a widget: each visible widget after it or after one of its ancestors (up to `screen`) among
// their parent's children, whose order is the order they are drawn in.
QList<const QWidget *> drawnOver(const QWidget &widget, const QWidget &screen)
{
    QList<const QWidget *> over;
    for (const QWidget *at = &widget; at != &screen && at->parentWidget(); at = at->parentWidget()) {
        const QObjectList &siblings = at->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(at)) + 1; i < siblings.size(); ++i) {
            const auto *sibling = qobject_cast<const QWidget *>(siblings.at(i));
            if (sibling && sibling->isVisible() && !sibling->isWindow())
                over << sibling;
        }
    }
    return over;
}

// A text as the screen on top shows it: where it lies in sight, in the screen's coordinates, how many pixels it draws
// there (apart from its ground), and how many of them lie under something drawn over them.
struct PlacedText
{
    const QWidget *widget;
    QRect rect;
    int ink = 0;
    int lost = 0;
    QString over; // what lies over the first pixel lost

    // Nothing of it shows: it lies wholly under a cover (a panel, another page, a dimming layer), or what is left in
    // sight is a bare strip of its line that no glyph reaches (a row all but scrolled out at a list's edge). Out of
    // sight, not cut.
    bool outOfSight() const { return lost == ink; }
};

PlacedText placedText(const QWidget &widget, const QWidget &screen)
{
    const QWidget &window = *widget.window();
    const QRect text = textRectOf(widget);
    const QRect inWindow = QRect(widget.mapTo(&window, text.topLeft()), text.size()) & sightIn(widget, window);
    return {&widget, inWindow.translated(-screen.mapTo(&window, QPoint()))};
}

// A part of the screen something is drawn over, and what.
struct Cover
{
    QRect part;
    const QWidget *by;
};

// Draws what lies over `widget` within `rect` (the screen's coordinates) into an image of that rect.
QImage drawnOverIn(const QWidget &widget, const QRect &rect, const QWidget &screen, QList<Cover> &covers)
{
    QImage image = transparentImage(rect.size());
    for (const QWidget *over : drawnOver(widget, screen)) {
        const QPoint origin = over->mapTo(&screen, QPoint());
        const QRect part = rect & QRect(origin, over->size());
        if (part.isEmpty())
            continue;
        renderPart(*over, part.translated(-origin), image, part.topLeft() - rect.topLeft());
        covers << Cover{part, over};
    }
    return image;
}

// What was drawn first over `point`.
QString coverAt(const QList<Cover> &covers, const QPoint &point)
{
    const auto first
        = std::find_if(covers.cbegin(), covers.cend(), [&](const Cover &cover) { return cover.part.contains(point); });
    return first != covers.cend() ? describe(*first->by) : QString();
}

// Counts the pixels the text draws in sight, and those of them under something drawn over them.
void countLostInk(PlacedText &text, const QWidget &screen)
{
    QList<Cover> covers;
    const QImage cover = drawnOverIn(*text.widget, text.rect, screen, covers);
    QImage alone = transparentImage(text.rect.size());
    renderPart(*text.widget, text.rect.translated(-text.widget->mapTo(&screen, QPoint())), alone, QPoint());
    const QRgb ground = groundOf(alone);
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            const QRgb drawn = alone.pixel(x, y);
            if (qAlpha(drawn) == 0 || drawn == ground)
                continue;
            ++text.ink;
            if (qAlpha(cover.pixel(x, y)) == 0)
                continue;
            if (text.lost++ == 0)
                text.over = coverAt(covers, text.rect.topLeft() + QPoint(x, y));
        }
    }
}

// The texts in sight on the screen on top, and the status bar's time over it.
QList<PlacedText> textsInSight(const QList<const QWidget *> &widgets, const QWidget &screen)
{
    QList<PlacedText> inSight;
    for (const QWidget *widget : widgets) {
        const bool onScreen = screen.isAncestorOf(widget);
        if (!onScreen && !qobject_cast<const kit::StatusBar *>(widget))
            continue;
        PlacedText text = placedText(*widget, screen);
        if (text.rect.isEmpty())
            continue;
        if (onScreen)
            countLostInk(text, screen);
        // The status bar's time is drawn over every screen.
        if (!onScreen || !text.outOfSight())
            inSight << text;
    }
    return inSight;
}

// On the screen on top: texts drawn over each other (the status bar's time among them), and texts partly under
// something drawn over them.
QList<CutText> overlaps(const QList<const QWidget *> &widgets)
{
    QList<CutText> found;
    kit::ViewController *top = topScreen();
    if (!top || !top->isViewLoaded())
        return found;
    const QList<PlacedText> inSight = textsInSight(widgets, *top->view());
    for (auto text = inSight.cbegin(); text != inSight.cend(); ++text) {
        const auto under = std::find_if(inSight.cbegin(), text,
                                        [&](const PlacedText &other) { return other.rect.intersects(text->rect); });
        if (under != text)
            found << CutText{
                describe(*text->widget), drawnTextOf(*text->widget),
                QStringLiteral("drawn over \"%1\" of %2").arg(drawnTextOf(*under->widget), describe(*under->widget))};
        else if (text->lost > 0)
            found << CutText{
                describe(*text->widget), drawnTextOf(*text->widget),
                QStringLiteral("%1 of its %2 pixels under %3").arg(text->lost).arg(text->ink).arg(text->over)};
    }
    return found;
}

// The visible widgets of the key window that draw a text.
QList<const QWidget *> widgetsWithText()
{
    QList<const QWidget *> found;
    kit::Window *window = kit::Window::keyWindow();
    if (!window)
        return found;
    for (const QWidget *widget : window->findChildren<QWidget *>())
        if (widget->isVisible() && !drawnTextOf(*widget).trimmed().isEmpty())
            found << widget;
    return found;
}

QString phoneName(const QSize &size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

// What a run keeps of the face a text is drawn in, beside its size: all a desktop's font could change.
QString faceOf(const QFont &font)
{
    const QFontInfo info(font);
    QStringList face{info.family(), info.styleName(), QStringLiteral("weight %1").arg(info.weight())};
    if (info.style() != QFont::StyleNormal)
        face << QString::fromLatin1(QMetaEnum::fromType<QFont::Style>().valueToKey(info.style()));
    face << (font.letterSpacingType() == QFont::PercentageSpacing
                 ? QStringLiteral("letters %1 %").arg(font.letterSpacing())
                 : QStringLiteral("letters %1 px apart").arg(font.letterSpacing()));
    face << QStringLiteral("words %1 px apart").arg(font.wordSpacing());
    face << QStringLiteral("stretch %1").arg(font.stretch());
    face << QString::fromLatin1(QMetaEnum::fromType<QFont::Capitalization>().valueToKey(font.capitalization()));
    for (const auto &[line, drawn] : {std::pair{"underline", font.underline()}, std::pair{"overline", font.overline()},
                                      std::pair{"strike-out", font.strikeOut()}})
        if (drawn)
            face << QString::fromLatin1(line);
    return face.join(QStringLiteral(", "));
}

// A step's texts as a run keeps them, with the phone it drew them on.
struct KeptTexts
{
    QSize screen;
    QMap<QString, DrawnFace> texts;
};

void keepDrawnTexts(const QMap<QString, DrawnFace> &texts, const QString &file)
{
    QJsonObject kept;
    for (auto it = texts.begin(); it != texts.end(); ++it)
        kept.insert(it.key(), QJsonObject{{QStringLiteral("px"), it->pixels},
                                          {QStringLiteral("face"), it->face},
                                          {QStringLiteral("passing"), it->passing}});
    const QJsonObject step{{QStringLiteral("screen"), phoneName(kit::Screen::size())}, {QStringLiteral("texts"), kept}};
    QFile out(file);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(QJsonDocument(step).toJson());
}

// The texts another run kept for the same step, or nothing when it kept none.
std::optional<KeptTexts> keptDrawnTexts(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject step = QJsonDocument::fromJson(in.readAll()).object();
    const auto screen = kit::Screen::sizeFromText(step.value(QStringLiteral("screen")).toString());
    if (!screen)
        return std::nullopt;
    KeptTexts kept{*screen, {}};
    const QJsonObject texts = step.value(QStringLiteral("texts")).toObject();
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        const QJsonObject font = it.value().toObject();
        kept.texts.insert(it.key(),
                          {font.value(QStringLiteral("px")).toInt(), font.value(QStringLiteral("face")).toString(),
                           font.value(QStringLiteral("passing")).toBool()});
    }
    return kept;
}

void failWith(const QString &heading, const QStringList &lines)
{
    if (!lines.isEmpty())
        QTest::qFail(qPrintable((QStringList{heading} + lines).join(u'\n')), __FILE__, __LINE__);
}

void failForNothingKept(const QString &run, const QString &file, const QString &step)
{
    QTest::qFail(qPrintable(QStringLiteral("The %1 kept no texts for step \"%2\" (%3): run it first, to the end.")
                                .arg(run, step, QDir::toNativeSeparators(file))),
                 __FILE__, __LINE__);
}

// On a smaller phone, each text the design's phone shows too is drawn at no less than its share of the screen's
// scale. A step the design's run took on another phone (harness::PhoneScreen) has nothing to be compared with.
void compareWithDesignPhone(const QMap<QString, DrawnFace> &texts, const QString &file, const QString &step)
{
    const auto design = keptDrawnTexts(file);
    if (!design)
        return failForNothingKept(QStringLiteral("%1 run").arg(phoneName(kit::Screen::kDefaultSize)), file, step);
    if (design->screen != kit::Screen::kDefaultSize)
        return;
    // A wider phone may keep the design's sizes: some texts take a fixed size off the design's own width.
    const double scale = qMin(1.0, double(kit::Screen::width()) / kit::Screen::kDefaultSize.width());
    QStringList lines;
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        const int designHeight = design->texts.value(it.key()).pixels;
        if (designHeight > 0 && it->pixels < designHeight * scale * kLeastTextScale)
            lines << QStringLiteral("  %1: %2 px against %3 px at %4 (x%5, the screen x%6)")
                         .arg(it.key())
                         .arg(it->pixels)
                         .arg(designHeight)
                         .arg(phoneName(kit::Screen::kDefaultSize))
                         .arg(double(it->pixels) / designHeight, 0, 'f', 2)
                         .arg(scale, 0, 'f', 2);
    }
    failWith(QStringLiteral("Texts drawn smaller than the screen scales at %1, step \"%2\":")
                 .arg(phoneName(kit::Screen::size()), step),
             lines);
}

// Every text drawn as the other run of this phone drew it: the same texts, in the same sizes and faces.
void compareWithSameRun(const QMap<QString, DrawnFace> &texts, const QString &file, const QString &step)
{
    const auto kept = keptDrawnTexts(file);
    if (!kept)
        return failForNothingKept(QStringLiteral("run compared with"), file, step);
    const QMap<QString, DrawnFace> &same = kept->texts;
    QStringList lines;
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (!same.contains(it.key()) && !it->passing)
            lines << QStringLiteral("  %1: drawn here only (%2)").arg(it.key(), it->described());
        else if (same.contains(it.key()) && same.value(it.key()) != *it)
            lines << QStringLiteral("  %1: %2 here, %3 there")
                         .arg(it.key(), it->described(), same.value(it.key()).described());
    }
    for (auto it = same.begin(); it != same.end(); ++it)
        if (!texts.contains(it.key()) && !it->passing)
            lines << QStringLiteral("  %1: drawn there only (%2)").arg(it.key(), it->described());
    failWith(QStringLiteral("Texts not drawn as in the run compared with (%1), at %2, step \"%3\":")
                 .arg(QDir::toNativeSeparators(file), phoneName(kit::Screen::size()), step),
             lines);
}

} // namespace

bool drawsWholeText(const QWidget &widget) { return !cutOf(widget); }

QList<CutText> cutTexts()
{
    const QList<const QWidget *> widgets = widgetsWithText();
    QList<CutText> cut;
    for (const QWidget *widget : widgets)
        if (!isNamedIn(kCutOnPurpose, *widget))
            if (const auto how = cutOf(*widget))
                cut << CutText{describe(*widget), drawnTextOf(*widget), *how};
    return cut + overlaps(widgets);
}

QMap<QString, DrawnFace> drawnTexts()
{
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    QMap<QString, DrawnFace> texts;
    for (const QWidget *widget : widgetsWithText()) {
        const QString key = QStringLiteral("%1 \"%2\"")
                                .arg(describe(*widget), drawnTextOf(*widget))
                                .replace(digits, QStringLiteral("#"));
        const DrawnFace face{QFontInfo(widget->font()).pixelSize(), faceOf(widget->font()),
                             isNamedIn(kPassing, *widget)};
        if (!texts.contains(key) || face.pixels < texts.value(key).pixels)
            texts.insert(key, face);
    }
    return texts;
}

void verifyTextsWhole(const QString &step)
{
    const QList<CutText> cut = cutTexts();
    if (cut.isEmpty())
        return;
    const kit::ViewController *screen = topScreen();
    QStringList lines;
    for (const CutText &one : cut)
        lines << QStringLiteral("  %1: \"%2\" %3").arg(one.widget, one.text, one.how);
    failWith(QStringLiteral("Texts not drawn whole at %1, step \"%2\", on %3:")
                 .arg(phoneName(kit::Screen::size()), step,
                      screen ? QString::fromLatin1(screen->metaObject()->className()) : QStringLiteral("no screen")),
             lines);
}

void verifyDrawnTexts(const QString &screensDir, const QString &suite, const QString &name, const QString &step)
{
    // A step saved again (a row of a data table, say) keeps each time's texts, for the same time of another run.
    static QHash<QString, int> timesSaved;
    const int time = ++timesSaved[suite + u'/' + name];
    const QString file = u'/' + suite + u'/' + name + (time > 1 ? QStringLiteral("~%1").arg(time) : QString())
                         + QStringLiteral(".texts");
    const QMap<QString, DrawnFace> texts = drawnTexts();
    keepDrawnTexts(texts, screensDir + file);
    const QString designDir = qEnvironmentVariable("LUMETRA_DESIGN_SCREENS_DIR");
    if (!onDesignPhone() && !designDir.isEmpty())
        compareWithDesignPhone(texts, designDir + file, step);
    const QString sameDir = qEnvironmentVariable("LUMETRA_SAME_SCREENS_DIR");
    if (!sameDir.isEmpty())
        compareWithSameRun(texts, sameDir + file, step);
}

bool lineBelowRow(kit::TableView *table, int row, int x)
{
    QWidget *cell = table->cellForRowAtIndexPath({0, row});
    kit::Window *window = kit::Window::keyWindow();
    if (!cell || !window)
        return false;
    // The grab holds the screen's pixels: a point of the window is `ratio` of them across.
    const QImage shot = window->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const int column = qBound(0, qFloor(x * ratio), shot.width() - 1);
    const qreal boundary = cell->mapTo(window, QPoint(0, cell->height())).y() * ratio;
    const auto lightness
        = [&](qreal y) { return QColor(shot.pixel(column, qBound(0, qFloor(y), shot.height() - 1))).lightness(); };
    const int rows = qMin(lightness(boundary - 6 * ratio), lightness(boundary + 6 * ratio));
    for (int y = qFloor(boundary - 2 * ratio); y < qCeil(boundary + 2 * ratio); ++y)
        if (lightness(y) < rows - 15)
            return true;
    return false;
}

QSize phoneSize()
{
    const auto size = kit::Screen::sizeFromText(qEnvironmentVariable("LUMETRA_TEST_SCREEN"));
    return size.value_or(kit::Screen::kDefaultSize);
}

void addPhoneSizeRows()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("414x736") << QSize(414, 736);
    QTest::newRow("320x568") << QSize(320, 568);
}

PhoneScreen::PhoneScreen(const QSize &size) { kit::Screen::setSize(size); }

PhoneScreen::~PhoneScreen() { kit::Screen::setSize(phoneSize()); }

bool onDesignPhone() { return kit::Screen::size() == kit::Screen::kDefaultSize; }

} // namespace harness
