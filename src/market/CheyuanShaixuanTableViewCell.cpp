/*
 * Builds the filter row: a title on the left and a right-aligned value on the right, kept apart by
 * a stretch inside 15-pixel side margins. Both labels come from the same helper.
 */
#include "market/CheyuanShaixuanTableViewCell.h"

#include "common/CustomLabel.h"
#include "market/FilterStyle.h"

#include <QHBoxLayout>

namespace {

// Gives both labels the same 15-pixel size and other-row colour. The label's own font is copied
// and only its pixel size is changed, so the family and weight stay as they were.
CustomLabel *makeLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new CustomLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPixelSize(15);
    label->setFont(font);
    label->setTextColor(otherRowColor());
    return label;
}

} // namespace

CheyuanShaixuanTableViewCell::CheyuanShaixuanTableViewCell(QWidget *parent)
    : kit::TableViewCell(QStringLiteral("CheyuanShaixuanTableViewCell"), parent)
{
    TitleLabel = makeLabel(QStringLiteral("TitleLabel"), QString(), this);
    subTitleLabel = makeLabel(QStringLiteral("subTitleLabel"), QStringLiteral("全部"), this);
    subTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(15, 0, 15, 0);
    layout->addWidget(TitleLabel);
    layout->addStretch();
    layout->addWidget(subTitleLabel);
}
