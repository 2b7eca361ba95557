#pragma once
// The goods summary on top of a consultation thread: when the offer was published, its route and goods, and
// a button that opens the offer's detail (detailBlock).
#include "kit/views/TableViewCell.h"

#include <QPointer>

#include <functional>

class CustomLabel;
class QPushButton;

namespace kit {
class ImageView;
class Label;
} // namespace kit

class ConsultDetailFirstTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit ConsultDetailFirstTableViewCell(QWidget *parent = nullptr);

    // Runs the detail button's action; an unset block is skipped.
    void detail();

    std::function<void()> detailBlock;

    QPointer<QWidget> backView;
    QPointer<kit::ImageView> headerImageView;
    QPointer<kit::Label> ConsultTimeLabel;
    QPointer<CustomLabel> timeLabel;
    QPointer<CustomLabel> startAddressLabel;
    QPointer<CustomLabel> endAddressLabel;
    QPointer<CustomLabel> goodsInfoLabel;
    QPointer<QPushButton> detailButton;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CustomLabel *makeLabel(const char *name, qreal fontSize, const QColor &color);
    void layoutViews();

    kit::Label *m_startMark = nullptr;
    kit::Label *m_endMark = nullptr;
};
