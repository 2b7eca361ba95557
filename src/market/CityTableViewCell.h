#pragma once
// A row of the county picker and of the single-choice lists: a name and a check mark on the current row.
#include "kit/views/TableViewCell.h"

class CustomLabel;
namespace kit {
class ImageView;
} // namespace kit

class CityTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit CityTableViewCell(QWidget *parent = nullptr);

    CustomLabel *titleLabel = nullptr;
    kit::ImageView *selectImageview = nullptr;
};
