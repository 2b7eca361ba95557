#pragma once
// One cargo offer in full: the consignor with logo and star rating, route, goods, weight and volume, dates
// and remark. From it the driver calls the consignor, opens the consultation about the offer, shows the
// share sheet and, when the opener allows bidding, bids a price through the number overlay. The goods
// market and the message centre open it the same way: setIsBidding, setOrder_no, push.
#include "common/BaseViewController.h"
#include "common/HuoyuanDetailModel.h"

#include <QPointer>

class CustomLabel;
class PersonalWeightViewController;
class QPushButton;
class ReplyEnvelope;
class ShareView;

namespace kit {
class ImageView;
}

class HuoyuanDetailViewController : public BaseViewController
{
    Q_OBJECT
public:
    HuoyuanDetailViewController();
    ~HuoyuanDetailViewController() override;

    // The offer shown and bid on; required before the view loads.
    void setOrder_no(const QString &orderNo) { m_order_no = orderNo; }
    QString order_no() const { return m_order_no; }
    // Read once when the view loads: false hides the bid button for the screen's whole life.
    void setIsBidding(bool isBidding) { m_isBidding = isBidding; }
    bool isBidding() const { return m_isBidding; }

    // The half-step rating count (0 to 10) drawn on the five stars.
    void setStarNumber(int starNumber);
    int starNumber() const { return m_starNumber; }

    void back();
    void call();
    void consult();
    void share();
    void bidding();

    const HuoyuanDetailModel &detailModel() const { return m_detailModel; }

    QPointer<kit::ImageView> commissionImageView;
    QPointer<CustomLabel> commissionTitleLabel;
    QPointer<CustomLabel> order_date02Label;
    QPointer<CustomLabel> custom_addressLabel;
    QPointer<CustomLabel> receiver_addressLabel;
    QPointer<CustomLabel> goods_nameLabel;
    QPointer<CustomLabel> goods_weightLabel;
    QPointer<CustomLabel> remarkLabel;
    QPointer<CustomLabel> created_atLabel;
    QPointer<QPushButton> biddingBtn;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    QWidget *buildConsignorCard(QWidget *parent);
    QWidget *buildRouteCard(QWidget *parent);
    QWidget *buildGoodsCard(QWidget *parent);
    QWidget *buildButtonBar(QWidget *parent);
    void setUpBidOverlay();
    void requestDetail();
    void showDetail(const ReplyEnvelope &reply);
    void bidConfirmed(const QString &weightText);
    void bidAnswered(const ReplyEnvelope &reply);
    void setBiddingEnabled(bool enabled);
    // Whether a logged-in user with a known identity is here; otherwise the login screen is presented.
    bool loggedInOrSentToLogin();

    QString m_order_no;
    bool m_isBidding = false;
    HuoyuanDetailModel m_detailModel;
    QString m_custom_tel;
    QList<QPointer<kit::ImageView>> m_stars;
    int m_starNumber = 0;
    QPointer<QPushButton> m_consultButton;
    QPointer<ShareView> m_shareView;
    std::shared_ptr<PersonalWeightViewController> m_bidOverlay;
};
