#pragma once
// A row drawn as a white card with a grey gap below it, the look of the message centre's offer rows. Drawn
// rather than styled: a style sheet on the row would override the colours its labels set.
#include "kit/views/TableViewCell.h"

class CardTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit CardTableViewCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
