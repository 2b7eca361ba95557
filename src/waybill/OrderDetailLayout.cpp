#include "waybill/OrderDetailLayout.h"

#include "common/CustomLabel.h"
#include "common/Palette.h"
#include "kit/views/Screen.h"

#include <QGridLayout>

namespace waybill {

CustomLabel *makeDetailLabel(const char *outlet, QWidget *parent)
{
    auto *label = new CustomLabel(QString(), parent);
    label->setObjectName(QLatin1String(outlet));
    label->setFont(kit::Screen::font(14));
    label->setWordWrap(true);
    return label;
}

QGridLayout *makeDetailRows(const QList<DetailRow> &rows, QWidget *parent)
{
    auto *grid = new QGridLayout;
    for (int i = 0; i < rows.size(); ++i) {
        auto *caption = new CustomLabel(rows.at(i).caption, parent);
        caption->setFont(kit::Screen::font(14));
        caption->setStyleSheet(palette::styleSheet(QStringLiteral("color: {captionGrey};")));
        grid->addWidget(caption, i, 0, Qt::AlignTop);
        *rows.at(i).label = makeDetailLabel(rows.at(i).outlet, parent);
        grid->addWidget(*rows.at(i).label, i, 1);
    }
    grid->setColumnStretch(1, 1);
    return grid;
}

} // namespace waybill
