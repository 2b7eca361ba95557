#pragma once
// One order of a waybill, as the orders list shows it and the order details receive it. Texts as the
// service sends them; a null text is a key the reply did not carry.
#include <QObject>
#include <QString>

class DaiyunshuSubModel
{
    Q_GADGET
    Q_PROPERTY(QString custom_address MEMBER custom_address)
    Q_PROPERTY(QString custom_name MEMBER custom_name)
    Q_PROPERTY(QString custom_tel MEMBER custom_tel)
    Q_PROPERTY(QString goods_count MEMBER goods_count)
    Q_PROPERTY(QString goods_name MEMBER goods_name)
    Q_PROPERTY(QString goods_value MEMBER goods_value)
    Q_PROPERTY(QString goods_weight MEMBER goods_weight)
    Q_PROPERTY(QString order_no MEMBER order_no)
    Q_PROPERTY(QString receiver_address MEMBER receiver_address)
    Q_PROPERTY(QString receiver_name MEMBER receiver_name)
    Q_PROPERTY(QString receiver_tel MEMBER receiver_tel)
    Q_PROPERTY(QString created_at MEMBER created_at)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString ts_no MEMBER ts_no)
    Q_PROPERTY(QString pre_orderno MEMBER pre_orderno)
public:
    QString custom_address;
    QString custom_name;
    QString custom_tel;
    QString goods_count;
    QString goods_name;
    QString goods_value;
    QString goods_weight;
    QString order_no;
    QString receiver_address;
    QString receiver_name;
    QString receiver_tel;
    QString created_at;
    QString status;
    QString ts_no;
    QString pre_orderno;
};
