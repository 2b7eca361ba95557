#pragma once
// What the completed order detail takes from the bills of a client that open it.
class MyClientOrderBillModel;

class ClientModelReceiver
{
public:
    virtual ~ClientModelReceiver() = default;
    virtual void setClientModel(const MyClientOrderBillModel &clientModel) = 0;
};
