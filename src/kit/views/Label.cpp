#include "kit/views/Label.h"

#include <QPainter>
#include <QPalette>
#include <QStyle>

namespace kit {

Label::Label(QWidget *parent) : Label(QString(), parent) {}

Label::Label(const QString &text, QWidget *parent) : QLabel(parent)
{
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

void Label::setNumberOfLines(int lines)
{
    m_numberOfLines = lines;
    setWordWrap(lines != 1);
}

QSize Label::minimumSizeHint() const
{
    const QSize whole = QLabel::minimumSizeHint();
    if (m_numberOfLines != 1)
        return whole;
    return {qMin(whole.width(), fontMetrics().horizontalAdvance(QStringLiteral("…")) + 2 * margin()), whole.height()};
}

QRect Label::textArea() const { return contentsRect().adjusted(margin(), margin(), -margin(), -margin()); }

QString Label::shownText() const
{
    if (m_numberOfLines != 1)
        return text();
    // On one line, a line break reads as a blank.
    QString line = text();
    for (QChar &c : line)
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return fontMetrics().elidedText(line, Qt::ElideRight, textArea().width());
}

void Label::paintEvent(QPaintEvent *event)
{
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textArea(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shown, foregroundRole());
}

} // namespace kit
