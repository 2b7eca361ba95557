#pragma once
// A notice card of the system messages: its time above a bordered card with a title, a picture and a short
// text, all fixed.
#include "kit/views/TableViewCell.h"

#include <QPointer>

namespace kit {
class ImageView;
class Label;
} // namespace kit

class SystemMessageFirstTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit SystemMessageFirstTableViewCell(QWidget *parent = nullptr);

    QPointer<kit::Label> timeLabel;
    QPointer<kit::Label> titleLabel;
    QPointer<kit::Label> produceLabel;
    QPointer<kit::ImageView> contentImageView;
    QPointer<QWidget> contentSuperView;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();
};
