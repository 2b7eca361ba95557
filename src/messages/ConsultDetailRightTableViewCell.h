#pragma once
// A message bubble on the right of a consultation thread: the driver's own messages (type "竞价").
#include "messages/ConsultBubbleCell.h"

class ConsultDetailRightTableViewCell : public ConsultBubbleCell
{
    Q_OBJECT
public:
    explicit ConsultDetailRightTableViewCell(QWidget *parent = nullptr);
};
