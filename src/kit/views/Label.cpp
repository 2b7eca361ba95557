/*
 * Label sets plain text and no text interaction at construction, then paints one-line labels
 * itself: line breaks become blanks, the text is elided to the text area's width, and the laid-out
 * QStaticText is kept between paints. Wrapped or empty labels are painted by QLabel. The kept line
 * is laid out again when the text or width changes; a font change forces it through changeEvent.
 */
#include "kit/views/Label.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>

namespace kit {

Label::Label(QWidget *parent) : Label(QString(), parent) {}

Label::Label(const QString &text, QWidget *parent) : QLabel(parent)
{
    // Qualified with QLabel:: because Label's own setTextFormat is deleted.
    QLabel::setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setOpenExternalLinks(false);
    setText(text);
}

QColor Label::textColor() const { return palette().color(QPalette::WindowText); }

void Label::setTextColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

QSize Label::minimumSizeHint() const
{
    const QSize whole = QLabel::minimumSizeHint();
    if (wordWrap())
        return whole;
    // A one-line label may shrink to one "…" plus margins, never wider than QLabel's own minimum.
    return {qMin(whole.width(), fontMetrics().horizontalAdvance(QStringLiteral("…")) + 2 * margin()), whole.height()};
}

// margin() is QLabel's extra inset on each side, inside the contents rect.
QRect Label::textArea() const { return contentsRect().adjusted(margin(), margin(), -margin(), -margin()); }

QString Label::shownText() const
{
    if (wordWrap())
        return text();
    // On one line, a line break reads as a blank.
    QString line = text();
    for (QChar &c : line)
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return fontMetrics().elidedText(line, Qt::ElideRight, textArea().width());
}

// A one-line label is repainted at every scroll step of the list that shows it: its line is laid out when its
// text, font or width change, not at every paint.
const QStaticText &Label::laidOutLine(int width)
{
    // Text and width are compared here; the font is not, so changeEvent sets m_lineWidth to −1 to
    // force the next layout.
    if (m_lineText != text() || m_lineWidth != width) {
        m_lineText = text();
        m_lineWidth = width;
        m_line.setTextFormat(Qt::PlainText);
        m_line.setText(shownText());
        // Preparing with the label's font lays the line out now, so a paint only draws it.
        m_line.prepare(QTransform(), font());
    }
    return m_line;
}

void Label::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_lineWidth = -1;
    QLabel::changeEvent(event);
}

void Label::paintEvent(QPaintEvent *event)
{
    if (wordWrap() || text().isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = textArea();
    const QStaticText &line = laidOutLine(area.width());
    // alignedRect places the line's size inside the area by the label's alignment, mirrored for
    // right-to-left layouts.
    const QRect placed = QStyle::alignedRect(layoutDirection(), QStyle::visualAlignment(layoutDirection(), alignment()),
                                             line.size().toSize(), area);
    painter.setFont(font());
    // The pen comes from the palette at each paint, so a colour change needs no new layout.
    painter.setPen(QPen(palette().brush(foregroundRole()), 1));
    painter.drawStaticText(placed.topLeft(), line);
}

} // namespace kit
