#pragma once
// One open bill (one order) that a client owes the driver. Texts as the service sends them; a null text is
// a key the reply did not carry or sent as null (`goods_unitno` may be).
#include <QObject>
#include <QString>

class MyClientOrderBillModel
{
    Q_GADGET
    Q_PROPERTY(QString custom_address MEMBER custom_address)
    Q_PROPERTY(QString custom_name MEMBER custom_name)
    Q_PROPERTY(QString distance MEMBER distance)
    Q_PROPERTY(QString goods_count MEMBER goods_count)
    Q_PROPERTY(QString goods_name MEMBER goods_name)
    Q_PROPERTY(QString goods_unitno MEMBER goods_unitno)
    Q_PROPERTY(QString goods_volume MEMBER goods_volume)
    Q_PROPERTY(QString goods_weight MEMBER goods_weight)
    Q_PROPERTY(QString order_no MEMBER order_no)
    Q_PROPERTY(QString receiver_address MEMBER receiver_address)
    Q_PROPERTY(QString time_diff MEMBER time_diff)
    Q_PROPERTY(QString banlance_fee01 MEMBER banlance_fee01)
    Q_PROPERTY(QString created_at MEMBER created_at)
    Q_PROPERTY(QString assign_date MEMBER assign_date)
public:
    QString custom_address;
    QString custom_name;
    QString distance;
    QString goods_count;
    QString goods_name;
    QString goods_unitno;
    QString goods_volume;
    QString goods_weight;
    QString order_no;
    QString receiver_address;
    QString time_diff;
    QString banlance_fee01;
    QString created_at;
    QString assign_date;
};
