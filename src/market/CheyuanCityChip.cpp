#include "market/CheyuanCityChip.h"

#include "common/Palette.h"
#include "kit/views/Screen.h"

#include <QPushButton>

using kit::Screen;

CheyuanCityChip::CheyuanCityChip(QWidget *parent)
    : kit::CollectionViewCell(QString(), parent),
      m_button(new QPushButton(this))
{
    m_button->setObjectName(QStringLiteral("cityChip"));
    m_button->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setFont(cityFont());
}

QFont CheyuanCityChip::cityFont() { return Screen::font(11); }

QString CheyuanCityChip::stripStyleSheet()
{
    return palette::styleSheet(QStringLiteral("QPushButton#cityChip { background: {ruleGrey}; color: {captionGrey};"
                                              " border: 1px solid {disabledGrey}; border-radius: %1px; padding: 0; }"))
        .arg(int(Screen::w(9)));
}

void CheyuanCityChip::showCity(const QString &city, const QSize &size)
{
    m_button->setText(city);
    m_button->setGeometry(QRect(QPoint(0, 0), size));
}

QString CheyuanCityChip::city() const { return m_button->text(); }
