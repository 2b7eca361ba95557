#pragma once
// The detail of one order of a waybill in transit: the order's row at once, its vehicle, distance and time
// from the order's record, the receipt and damage photos with their uploads, calls to the shipper or the
// consignee, and the arrival of this order with the driver's position.
#include "common/OneAtATime.h"
#include "waybill/DaiyunshuSubModel.h"
#include "waybill/OrderPhotosViewController.h"

#include <memory>

class CustomLabel;
class PositionGate;

class OrderdetailViewController : public OrderPhotosViewController
{
    Q_OBJECT
public:
    OrderdetailViewController();
    ~OrderdetailViewController() override;

    void setModel(const DaiyunshuSubModel &model) { this->model = model; }
    DaiyunshuSubModel model;

    QPushButton *finishedBtn = nullptr;

    void Call();
    // Confirms the arrival of this order once a fix has stored the position.
    void Yunda();

protected:
    void loadView() override;
    void viewDidLoad() override;
    QString orderNumber() const override { return model.order_no; }
    QVariantMap uploadFields(const api::Identity &identity) const override;
    void showUser(const OrderInfoModel &user) override;

private:
    void setUI();
    void confirmArrival();
    void showArrivalOutcome(const ReplyEnvelope &reply);

    std::shared_ptr<PositionGate> m_gate;
    OneAtATime m_arrival;
    QWidget *orderView = nullptr;
    CustomLabel *OrderNumber = nullptr;
    CustomLabel *Time = nullptr;
    CustomLabel *QishiAddress = nullptr;
    CustomLabel *ZhongzhiAddress = nullptr;
    CustomLabel *Huowu = nullptr;
    CustomLabel *HuowuShuliang = nullptr;
    CustomLabel *HuocheLeixing = nullptr;
    CustomLabel *Price = nullptr;
    CustomLabel *Weituofang = nullptr;
    CustomLabel *driveDistanceLabel = nullptr;
    CustomLabel *driveTimeLabel = nullptr;
};
