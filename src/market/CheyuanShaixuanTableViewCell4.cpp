/*
 * Builds the three toggles with the shared choice-row helper and wires each click to its own slot.
 * Every slot goes through reportChoice with its button and its block, so the flip and the report
 * work the same way for all three. awakeFromNib applies the shared choice styling.
 */
#include "market/CheyuanShaixuanTableViewCell4.h"

#include "market/FilterStyle.h"

#include <QPushButton>

CheyuanShaixuanTableViewCell4::CheyuanShaixuanTableViewCell4(QWidget *parent)
    : kit::TableViewCell(QStringLiteral("CheyuanShaixuanTableViewCell4"), parent)
{
    const QList<QPushButton *> buttons
        = layOutChoiceRow(this, {QStringLiteral("行驶证"), QStringLiteral("驾照"), QStringLiteral("车辆照片")});
    // The buttons are taken by position from the returned list, in the same order as the titles
    // passed in.
    firstBtn = buttons.at(0);
    secondBtn = buttons.at(1);
    thirdBtn = buttons.at(2);
    connect(firstBtn, &QPushButton::clicked, this, &CheyuanShaixuanTableViewCell4::firdstBtnClicked);
    connect(secondBtn, &QPushButton::clicked, this, &CheyuanShaixuanTableViewCell4::secondBtnClicked);
    connect(thirdBtn, &QPushButton::clicked, this, &CheyuanShaixuanTableViewCell4::thirdBtnClicked);
}

void CheyuanShaixuanTableViewCell4::awakeFromNib()
{
    // All three get the same styling; nothing here reads or changes their selected state.
    for (QPushButton *button : {firstBtn, secondBtn, thirdBtn})
        styleChoiceButton(button);
}

void CheyuanShaixuanTableViewCell4::firdstBtnClicked() { reportChoice(firstBtn, firstBtnBlock); }

void CheyuanShaixuanTableViewCell4::secondBtnClicked() { reportChoice(secondBtn, SecondBtnBlock); }

void CheyuanShaixuanTableViewCell4::thirdBtnClicked() { reportChoice(thirdBtn, thirdBtnBlock); }
