/*
 * Lays out the section header: a title and a right-aligned summary in a row with the chevron, over
 * a one-pixel grey rule. The constructor builds only the widgets and colours, and awakeFromNib
 * then hides the summary and turns the chevron. A press is taken and handed to openBlock, and the
 * release is taken too. No open state is kept here; it lives with the owner.
 */
#include "market/CheyuanShaixuanTableViewCell2.h"

#include "common/CustomLabel.h"
#include "common/Palette.h"
#include "kit/views/Screen.h"
#include "market/ChevronView.h"
#include "market/FilterStyle.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QtMath>

CheyuanShaixuanTableViewCell2::CheyuanShaixuanTableViewCell2(QWidget *parent)
    : kit::TableViewCell(QStringLiteral("CheyuanShaixuanTableViewCell2"), parent)
{
    titleLabel = new CustomLabel(this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    selectString = new CustomLabel(this);
    selectString->setObjectName(QStringLiteral("selectString"));
    selectString->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (CustomLabel *label : {titleLabel, selectString}) {
        QFont font = label->font();
        font.setPixelSize(15);
        label->setFont(font);
    }
    titleLabel->setTextColor(otherRowColor());
    // The summary uses the chosen colour so it stands apart from the title, which keeps the
    // other-row colour.
    selectString->setTextColor(chosenColor());
    accessoryImageView = new ChevronView(this);
    accessoryImageView->setObjectName(QStringLiteral("accessoryImageView"));
    accessoryImageView->setFixedSize(20, 20);
    lineView = new QWidget(this);
    lineView->setObjectName(QStringLiteral("lineView"));
    lineView->setFixedHeight(1);
    lineView->setAutoFillBackground(true);
    lineView->setPalette(QPalette(palette::ruleGrey()));

    auto *row = new QHBoxLayout;
    row->setContentsMargins(15, 0, 15, 0);
    row->addWidget(titleLabel);
    row->addStretch();
    row->addWidget(selectString);
    row->addWidget(accessoryImageView);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(row, 1);
    layout->addWidget(lineView);
    // No selection highlight: the header reacts through its own mouse events, not through row
    // selection.
    setSelectionStyle(SelectionStyle::None);
}

void CheyuanShaixuanTableViewCell2::awakeFromNib()
{
    selectString->hide();
    // M_PI_2 is a quarter turn in radians, so setRotation here takes radians.
    accessoryImageView->setRotation(M_PI_2);
}

void CheyuanShaixuanTableViewCell2::mousePressEvent(QMouseEvent *event)
{
    // Accepted first so the press goes no further than the header.
    event->accept();
    // The block may reload the owner's table, which deletes this header once the event is over.
    if (openBlock)
        openBlock();
}

// The release is swallowed as well, so nothing behind the header gets a release without its press.
void CheyuanShaixuanTableViewCell2::mouseReleaseEvent(QMouseEvent *event) { event->accept(); }
