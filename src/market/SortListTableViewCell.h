#pragma once
// A row of the sort drop-down: icon, title and the mark of the chosen order.
#include "kit/views/TableViewCell.h"

class CustomLabel;

namespace kit {
class ImageView;
}

class SortListTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit SortListTableViewCell(QWidget *parent = nullptr);

    kit::ImageView *titleImageview = nullptr;
    CustomLabel *titleLabel = nullptr;
    kit::ImageView *selectedImageview = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
