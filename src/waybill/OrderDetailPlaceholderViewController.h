#pragma once
// Stands for an order-detail screen that is not built yet: titled "订单详情", it shows the number of the order
// it was handed, from an order row or from a client's bill.
#include "common/BaseViewController.h"
#include "waybill/ClientModelReceiver.h"
#include "waybill/DaiyunshuSubModel.h"
#include "waybill/MyClientOrderBillModel.h"
#include "waybill/OrderModelReceiver.h"

class OrderDetailPlaceholderViewController : public BaseViewController,
                                             public OrderModelReceiver,
                                             public ClientModelReceiver
{
    Q_OBJECT
public:
    OrderDetailPlaceholderViewController();
    void setModel(const DaiyunshuSubModel &model) override { m_orderNo = model.order_no; }
    void setClientModel(const MyClientOrderBillModel &clientModel) override { m_orderNo = clientModel.order_no; }

protected:
    void loadView() override;

private:
    QString m_orderNo;
};
