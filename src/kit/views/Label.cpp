#include "kit/views/Label.h"

#include <QPalette>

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

} // namespace kit
