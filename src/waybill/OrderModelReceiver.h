#pragma once
// What the three order-detail screens take from the orders list that opens them.
class DaiyunshuSubModel;

class OrderModelReceiver
{
public:
    virtual ~OrderModelReceiver() = default;
    virtual void setModel(const DaiyunshuSubModel &model) = 0;
};
