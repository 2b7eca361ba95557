#pragma once
// One exchange record as laid out: the goods, the points paid, time and state, the lottery number and its
// state, the prize explanation, and the way back to the points home.
#include "me/wallet/DeviceScreenViewController.h"

#include <QPointer>

class CustomLabel;
class QLabel;

namespace kit {
class Label;
} // namespace kit

class ExchageRecordDetailViewController : public DeviceScreenViewController
{
    Q_OBJECT
public:
    ExchageRecordDetailViewController();

    // Pops straight back to the points home; a plain pop when that home is no longer on the stack.
    void BackToPointHomePage();

    // The points home, below on the stack.
    std::weak_ptr<kit::ViewController> pvc;

    QPointer<QLabel> imageview;
    QPointer<CustomLabel> titleLabel;
    QPointer<CustomLabel> pointNumberLabel;
    QPointer<kit::Label> timeLabel;
    QPointer<kit::Label> stateLabel;
    QPointer<QWidget> LotteryNumberView;
    QPointer<kit::Label> LotteryNumberLabel;
    QPointer<kit::Label> LotteryStateLabel;
    QPointer<QPushButton> prizeExplainBtn;
    QPointer<QPushButton> pointShopBtn;

protected:
    void loadView() override;
    void viewDidLoad() override;
};
