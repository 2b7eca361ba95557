#pragma once
// One waybill of a state page: a transport number grouping one or more orders. Texts as the service
// sends them; a null text is a key the reply did not carry.
#include <QObject>
#include <QString>

class DaiyunshuModel
{
    Q_GADGET
    Q_PROPERTY(QString banlance_fee01 MEMBER banlance_fee01)
    Q_PROPERTY(QString custom_name MEMBER custom_name)
    Q_PROPERTY(QString custom_tel MEMBER custom_tel)
    Q_PROPERTY(QString order_status MEMBER order_status)
    Q_PROPERTY(QString record_count MEMBER record_count)
    Q_PROPERTY(QString total_fee MEMBER total_fee)
    Q_PROPERTY(QString total_num MEMBER total_num)
    Q_PROPERTY(QString total_volume MEMBER total_volume)
    Q_PROPERTY(QString total_weight MEMBER total_weight)
    Q_PROPERTY(QString ts_no MEMBER ts_no)
    Q_PROPERTY(QString ts_date MEMBER ts_date)
public:
    QString banlance_fee01;
    QString custom_name;
    QString custom_tel;
    QString order_status;
    QString record_count;
    QString total_fee;
    QString total_num;
    QString total_volume;
    QString total_weight;
    QString ts_no;
    QString ts_date;
};
