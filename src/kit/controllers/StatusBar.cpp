#include "kit/controllers/StatusBar.h"

#include <QPainter>
#include <QTime>

namespace kit {
namespace {
QColor textColor(ViewController::StatusBarStyle style)
{
    return style == ViewController::StatusBarStyle::LightContent ? QColor(Qt::white) : QColor(Qt::black);
}
} // namespace

StatusBar::StatusBar(StyleSource style, QWidget *parent) : QWidget(parent), m_style(std::move(style))
{
    setObjectName(QStringLiteral("statusBar"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Often enough that the minute shown is never more than a few seconds late.
    m_clock.setInterval(5000);
    connect(&m_clock, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_clock.start();
}

void StatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(textColor(m_style ? m_style() : ViewController::StatusBarStyle::Default));
    painter.drawText(rect(), Qt::AlignCenter, QTime::currentTime().toString(QStringLiteral("HH:mm")));
}

} // namespace kit
