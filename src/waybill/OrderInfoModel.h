#pragma once
// The `user` object of an order's detail: shipper, consignee, goods, vehicle, distance and times. Texts as
// the service sends them; a null text is a key the reply did not carry or sent as null (`car_length` and
// `car_type` may be).
#include <QObject>
#include <QString>

class OrderInfoModel
{
    Q_GADGET
    Q_PROPERTY(QString img MEMBER img)
    Q_PROPERTY(QString custom_user MEMBER custom_user)
    Q_PROPERTY(QString custom_name MEMBER custom_name)
    Q_PROPERTY(QString comment_count MEMBER comment_count)
    Q_PROPERTY(QString comment_score MEMBER comment_score)
    Q_PROPERTY(QString custom_address MEMBER custom_address)
    Q_PROPERTY(QString receiver_address MEMBER receiver_address)
    Q_PROPERTY(QString goods_count MEMBER goods_count)
    Q_PROPERTY(QString goods_value MEMBER goods_value)
    Q_PROPERTY(QString car_length MEMBER car_length)
    Q_PROPERTY(QString car_type MEMBER car_type)
    Q_PROPERTY(QString distance MEMBER distance)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString remark MEMBER remark)
    Q_PROPERTY(QString arrival_date MEMBER arrival_date)
    Q_PROPERTY(QString custom_tel MEMBER custom_tel)
    Q_PROPERTY(QString receiver_user MEMBER receiver_user)
    Q_PROPERTY(QString receiver_tel MEMBER receiver_tel)
public:
    QString img;
    QString custom_user;
    QString custom_name;
    QString comment_count;
    QString comment_score;
    QString custom_address;
    QString receiver_address;
    QString goods_count;
    QString goods_value;
    QString car_length;
    QString car_type;
    QString distance;
    QString time;
    QString remark;
    QString arrival_date;
    QString custom_tel;
    QString receiver_user;
    QString receiver_tel;
};
