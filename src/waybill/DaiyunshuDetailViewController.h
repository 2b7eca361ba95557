#pragma once
// The detail of one order that waits for transport: shipper, route, goods and vehicle, a call to the
// shipper or the consignee, and the start of this order with the driver's position, after which the
// screen closes.
#include "common/BaseViewController.h"
#include "common/OneAtATime.h"
#include "waybill/DaiyunshuSubModel.h"

#include <memory>

class CustomLabel;
class PositionGate;
class QPushButton;
struct ReplyEnvelope;

namespace kit {
class ImageView;
}

class DaiyunshuDetailViewController : public BaseViewController
{
    Q_OBJECT
public:
    DaiyunshuDetailViewController();
    ~DaiyunshuDetailViewController() override;

    void setModel(const DaiyunshuSubModel &model) { this->model = model; }

    DaiyunshuSubModel model;

    // The height of the attention and rating area: the sample figure "187" over the caption "关注度".
    static int attentionSuperviewHeight();

    // Takes this screen off its stack, whatever lies above or below it.
    void back();
    void Call();
    void Start();

    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void setUI();
    void request();
    void showRecord(const ReplyEnvelope &reply);
    void startTransport();
    void showStartOutcome(const ReplyEnvelope &reply);

    std::shared_ptr<PositionGate> m_gate;
    OneAtATime m_start;
    kit::ImageView *HeadImageView = nullptr;
    CustomLabel *NameLabel = nullptr;
    CustomLabel *CompanyName = nullptr;
    QList<QWidget *> m_stars;
    QWidget *m_attentionSuperview = nullptr;
    CustomLabel *attentioNumberLabel = nullptr;
    CustomLabel *goodAverageNumberLabel = nullptr;
    CustomLabel *StartAddressLabel = nullptr;
    CustomLabel *EndAddressLabel = nullptr;
    CustomLabel *HuowuNameLabel = nullptr;
    CustomLabel *NumberLabel = nullptr;
    CustomLabel *PriceLabel = nullptr;
    CustomLabel *CarTypeLabel = nullptr;
    QPushButton *StarTransportButton = nullptr;
};
