#include "kit/views/TabBar.h"

#include "kit/views/Image.h"
#include "kit/views/Screen.h"
#include "kit/controllers/TabBarItem.h"

#include <QPainter>
#include <QToolButton>

namespace kit {

TabBar::TabBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabBar"));
}

void TabBar::setItems(const QList<TabBarItem *> &items)
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_items = items;
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QToolButton(this);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(26, 26));
        button->setFont(Screen::font(10));
        connect(button, &QToolButton::clicked, this, [this, i] {
            if (onTap)
                onTap(i);
        });
        connect(items.at(i), &TabBarItem::changed, this, &TabBar::refreshButtons);
        button->show();
        m_buttons << button;
    }
    refreshButtons();
    layoutButtons();
}

QToolButton *TabBar::buttonAt(int index) const { return m_buttons.value(index); }

void TabBar::setSelectedIndex(int index)
{
    m_selected = index;
    refreshButtons();
}

void TabBar::setBarTintColor(const QColor &color)
{
    m_tint = color;
    update();
}

void TabBar::refreshButtons()
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        const TabBarItem *item = m_items.at(i);
        const bool selected = i == m_selected;
        QToolButton *button = m_buttons.at(i);
        button->setText(item->title());
        button->setObjectName(QStringLiteral("tab_") + QString::number(i));
        const QString image = selected ? item->selectedImageName() : item->imageName();
        button->setIcon(QIcon(pixmapNamed(image, QSize(52, 52))));
        button->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;color:%1;}")
                                  .arg(item->titleColor(selected).name()));
    }
}

void TabBar::layoutButtons()
{
    if (m_buttons.isEmpty())
        return;
    const int count = int(m_buttons.size());
    for (int i = 0; i < count; ++i) {
        const int x0 = width() * i / count;
        const int x1 = width() * (i + 1) / count;
        m_buttons.at(i)->setGeometry(x0, 1, x1 - x0, height() - 1);
        m_buttons.at(i)->lower();
    }
}

void TabBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutButtons();
}

void TabBar::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_tint);
}

} // namespace kit
