#pragma once
// A row of the transport-type list: the type's icon, its name and a check mark on the current row.
#include "kit/views/TableViewCell.h"

namespace kit {
class ImageView;
class Label;
} // namespace kit

class MyTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit MyTableViewCell(QWidget *parent = nullptr);

    // Rounds the subtitle (8 points).
    Q_INVOKABLE void awakeFromNib();

    kit::Label *TitleLabel = nullptr;
    kit::Label *subTitleLabel = nullptr;
    kit::ImageView *selectedImage = nullptr;
    kit::ImageView *titleImageView = nullptr;
};
