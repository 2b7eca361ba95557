#pragma once
// One cargo offer as a row of a goods list (the goods market, and the message centre's bid lists and pushed
// orders): only what those rows show (time, route length in kilometres, start and end address, goods and weight
// in tonnes, remark, and the driver's own bid: its time, price, remark and state), the numbers a detail opens by
// (the detail asks for the rest) and the phone a call dials. Texts as the reply wrote them (a number as its text,
// null absent); the route length and the weight as numbers, read as the rows show them.
#include <QString>
#include <QVariantMap>

class HuoyuanModel
{
public:
    QString order_no;
    QString created_at;
    QString custom_address;
    QString receiver_address;
    QString goods_name;
    QString remark;
    QString custom_tel;
    QString grab_billno;
    QString grab_at;
    QString grab_price;
    QString grab_remark;
    QString status;
    float distance = 0;
    float goods_weight = 0;

    static HuoyuanModel fromReplyRow(const QVariantMap &row);
};
