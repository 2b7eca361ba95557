#pragma once
// A row of the distance drop-down: the radius, the mark of the current one and a count badge (kept hidden).
#include "kit/views/TableViewCell.h"

class QLabel;
class QPushButton;

namespace kit {
class ImageView;
class Label;
} // namespace kit

class SortForDistanceTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit SortForDistanceTableViewCell(QWidget *parent = nullptr);

    kit::Label *titleLabel = nullptr;
    kit::ImageView *selectedImageview = nullptr;
    QPushButton *subNumberTitleBtn = nullptr;
    // The badge's width.
    int numberBtnWidthConstraint = 0;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
