#pragma once
// One transport offer the service pushed to the driver (a shipper's goods orders under one `ts_no`), with the
// driver's bid price once he bid, as a row of the pushed-offer pages.
#include <QObject>
#include <QString>

class PushTsModel
{
    Q_GADGET
    Q_CLASSINFO("skippedKeySeparator", "-----------")
    Q_PROPERTY(QString cust_tel MEMBER cust_tel)
    Q_PROPERTY(QString goods_count MEMBER goods_count)
    Q_PROPERTY(QString goods_value MEMBER goods_value)
    Q_PROPERTY(QString goods_volume MEMBER goods_volume)
    Q_PROPERTY(QString goods_weight MEMBER goods_weight)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString ts_date MEMBER ts_date)
    Q_PROPERTY(QString ts_no MEMBER ts_no)
    Q_PROPERTY(QString grab_price MEMBER grab_price)
public:
    QString cust_tel;
    QString goods_count;
    QString goods_value;
    QString goods_volume;
    QString goods_weight;
    QString status;
    QString ts_date;
    QString ts_no;
    QString grab_price;
};
