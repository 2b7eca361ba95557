#pragma once
// One vehicle offer as a row of the vehicle market, as io_carbill_list answers it: only what the row shows (the
// picture under `car_img`, driver, plate, type and length, the usual cities, where the vehicle stands and how far
// away in kilometres, whether the driver has qualifications), the number its detail opens by (the detail asks for
// the rest) and the phone its call button dials. Texts as the reply wrote them (a number as its text, null absent).
#include <QString>
#include <QStringList>
#include <QVariantMap>

class CheyuanModel
{
public:
    QString carbill_no;
    QString car_img;
    QString car_driver;
    QString car_no;
    QString car_type;
    QString car_length;
    QStringList common_city;
    QString car_city;
    QString car_tel;
    float distance = 0;
    // `cert` names at least one qualification.
    bool hasCert = false;

    static CheyuanModel fromReplyRow(const QVariantMap &row);
};
