#pragma once
// The transport offers pushed to the driver on three pages by bid state ("未竞价", "竞价中", "已完成"), turned
// only by the three buttons above them, and the driver's bid on an offer of the first page through the price
// overlay. Opened from the message centre's fourth row and by a tapped notification; every opening is a new
// pager whose first page loads at once.
#include "common/BaseViewController.h"

#include <QPointer>

#include <memory>

class PersonalWeightViewController;
class PushGoodsViewController;
class QPushButton;
class ReplyEnvelope;
class StateTabBar;

namespace kit {
class PageViewController;
}

class PublishViewController : public BaseViewController
{
    Q_OBJECT
public:
    PublishViewController();
    ~PublishViewController() override;

    void NoBidding();
    void Bidding();
    void Finished();
    // Sends the bid `params` name; logs them first.
    void biddingRequstWithParams(const QVariantMap &params);

    QPointer<QWidget> pageVcSuperView;
    QPointer<QWidget> BiaoqianView;
    QPointer<QPushButton> NoBiddingBtn;
    QPointer<QPushButton> BiddingBtn;
    QPointer<QPushButton> FinishedBtn;
    // The offer being bid on: the ts_no of the last bid button tapped.
    QString order_no;
    std::shared_ptr<PersonalWeightViewController> biddingVC;
    std::shared_ptr<kit::PageViewController> pageVc;
    std::shared_ptr<PushGoodsViewController> NoBiddingVC;
    std::shared_ptr<PushGoodsViewController> BiddingVC;
    std::shared_ptr<PushGoodsViewController> FinishedVC;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void createPageVC();
    // The overlay's answer: an empty, zero, negative or unreadable price sends nothing.
    void bidConfirmed(const QString &overlayText);
    void bidAnswered(const ReplyEnvelope &reply);
    void selectPage(QPushButton *button, const std::shared_ptr<PushGoodsViewController> &page, bool forward);

    QPointer<StateTabBar> m_stateBar;
};
