#pragma once
// A row of the profile editor: a title, the value on the right, and for the image rows a round
// thumbnail; a tap on the thumbnail runs showImageBlock with it, a tap on the row selectBlock.
#include "kit/views/TableViewCell.h"

#include <functional>

class CustomLabel;

namespace kit {
class ImageView;
}

class PersonalTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit PersonalTableViewCell(QWidget *parent = nullptr);

    CustomLabel *titleLabel = nullptr;
    CustomLabel *subTitleLbale = nullptr;
    kit::ImageView *headerImageview = nullptr;
    std::function<void(kit::ImageView *)> showImageBlock;
    std::function<void()> selectBlock;

    // The row's title and the value on its right.
    void setTitleAndValue(const QString &title, const QString &value);

    // The row's action: runs selectBlock when one is set.
    void select();
    // The thumbnail's tap: runs showImageBlock with the thumbnail when one is set.
    void tapShowImage();

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOutTexts();
};
