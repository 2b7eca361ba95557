#pragma once
// Stands for an order-detail screen that is not built yet: titled "订单详情", it shows the order's number.
#include "common/BaseViewController.h"
#include "waybill/DaiyunshuSubModel.h"
#include "waybill/OrderModelReceiver.h"

class OrderDetailPlaceholderViewController : public BaseViewController, public OrderModelReceiver
{
    Q_OBJECT
public:
    OrderDetailPlaceholderViewController();
    void setModel(const DaiyunshuSubModel &model) override { m_model = model; }

protected:
    void loadView() override;

private:
    DaiyunshuSubModel m_model;
};
