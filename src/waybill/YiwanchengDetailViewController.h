#pragma once
// The detail of one completed order, opened from an order row (`setModel`) or from a client's bill
// (`setClientModel`): what it was handed at once, the rest of the order's record when it arrives, the
// receipt and damage photos with their uploads, and calls to the shipper or the consignee.
#include "common/ReloadDelegate.h"
#include "waybill/DaiyunshuSubModel.h"
#include "waybill/MyClientOrderBillModel.h"
#include "waybill/OrderPhotosViewController.h"

#include <optional>

class CustomLabel;

class YiwanchengDetailViewController : public OrderPhotosViewController, public ReloadDelegate
{
    Q_OBJECT
public:
    // The two entries; one of them is set before the screen loads.
    void setModel(const DaiyunshuSubModel &model) { this->model = model; }
    void setClientModel(const MyClientOrderBillModel &clientModel) { this->clientModel = clientModel; }

    // The order row of the order entry; none in the bill entry.
    std::optional<DaiyunshuSubModel> model;
    // The bill of the bill entry.
    std::optional<MyClientOrderBillModel> clientModel;
    // The phone numbers of the last record received.
    QString custom_tel;
    QString receiver_tel;

    void bakc();
    void Call();
    // Dials the consignee of the record at once.
    void callReceiver();
    void reloadCollectionView() override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    QString orderNumber() const override;
    QVariantMap uploadFields(const api::Identity &identity) const override;
    void showUser(const OrderInfoModel &user) override;

private:
    void setUI();

    CustomLabel *FahuorenLabel = nullptr;
    CustomLabel *PhoneNumberLabel = nullptr;
    CustomLabel *YongcheTimeLabel = nullptr;
    CustomLabel *FinishedTimeLabel = nullptr;
    CustomLabel *Price = nullptr;
    CustomLabel *BeizhuForPriceLabel = nullptr;
    CustomLabel *StartAddressLabel = nullptr;
    CustomLabel *EndAddressLabel = nullptr;
    CustomLabel *ShouhuoNameLabel = nullptr;
    CustomLabel *ShouhuoPhoneNumberLabel = nullptr;
    CustomLabel *DistanceLabel = nullptr;
    CustomLabel *DingdanNumberLabel = nullptr;
    CustomLabel *GoodsTypeLabel = nullptr;
    CustomLabel *GoodsSzieLabel = nullptr;
    CustomLabel *ServiceLabel = nullptr;
    CustomLabel *HuokuanServiceLabel = nullptr;
};
