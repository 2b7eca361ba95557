#pragma once
// The layout both payment pads give their card: a close mark and a title on top, then the pad's own rows.
#include <QList>

class PopInCard;
class QPushButton;
class QWidget;

// Fills `card` with the close mark (named "closeButton"), the title "请输入支付密码" and `rows` below.
QPushButton *layOutPadCard(PopInCard *card, const QList<QWidget *> &rows);
