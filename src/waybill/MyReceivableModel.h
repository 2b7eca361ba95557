#pragma once
// One client who owes the driver: the client's name, how many orders are open and their sum in yuan, as
// the service sends them.
#include <QObject>
#include <QString>

class MyReceivableModel
{
    Q_GADGET
    Q_PROPERTY(QString cust_id MEMBER cust_id)
    Q_PROPERTY(QString custom_name MEMBER custom_name)
    Q_PROPERTY(QString fee MEMBER fee)
    Q_PROPERTY(QString num MEMBER num)
public:
    QString cust_id;
    QString custom_name;
    QString fee;
    QString num;
};
