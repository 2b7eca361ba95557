#pragma once
// One of the driver's bids on a cargo offer he found in the goods market: the time of the bid, start and end
// address, goods and weight, the remark beside the bid price, a stamp of the bid's state and a call button.
#include "messages/CardTableViewCell.h"

#include <QPointer>

#include <functional>

class CustomLabel;
class QPushButton;

namespace kit {
class ImageView;
} // namespace kit

class FindGoodsTableViewCell : public CardTableViewCell
{
    Q_OBJECT
public:
    explicit FindGoodsTableViewCell(QWidget *parent = nullptr);

    // The width the layout's remark constraint held.
    void setRemarkLabelWidthConstraint(qreal width);
    qreal remarkLabelWidthConstraint() const { return m_remarkWidth; }
    // Runs CallBlock when one is set.
    void call();

    QPointer<CustomLabel> timeLabel;
    QPointer<CustomLabel> startAddressLabel;
    QPointer<CustomLabel> endAddressLabel;
    QPointer<CustomLabel> distanceLabel;
    QPointer<CustomLabel> goodsInfoLabel;
    QPointer<CustomLabel> remarkLabel;
    QPointer<CustomLabel> biddingPriceLabel;
    QPointer<kit::ImageView> stateImageView;
    std::function<void()> CallBlock;

protected:
    void prepareForReuse() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CustomLabel *makeLabel(const char *outlet, qreal points, const QColor &color);
    CustomLabel *makeMark(const QString &mark, const QColor &color);
    void layoutViews();

    CustomLabel *m_startMark = nullptr;
    CustomLabel *m_endMark = nullptr;
    CustomLabel *m_remarkCaption = nullptr;
    QPushButton *m_callButton = nullptr;
    qreal m_remarkWidth = 0;
};
