#pragma once
// A message bubble on the left of a consultation thread: the shipper's messages (any type but "竞价") and the
// system messages' welcome.
#include "messages/ConsultBubbleCell.h"

class ConsultDetailLeftTableViewCell : public ConsultBubbleCell
{
    Q_OBJECT
public:
    explicit ConsultDetailLeftTableViewCell(QWidget *parent = nullptr);
};
