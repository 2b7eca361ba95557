#pragma once
// One vehicle offer in full, as io_carbill_detail answers it: texts named after the reply keys (numbers kept as
// the reply wrote them; the picture's key is spelled `car_imgage`), `cert` the driver's qualifications and
// `common_city` the vehicle's usual cities. Filled by setValuesForKeysWithDictionary.
#include <QMetaType>
#include <QString>
#include <QVariantList>

class CheyuanDetailModel
{
    Q_GADGET
    Q_PROPERTY(QString car_address MEMBER car_address)
    Q_PROPERTY(QString car_driver MEMBER car_driver)
    Q_PROPERTY(QString car_imgage MEMBER car_imgage)
    Q_PROPERTY(QString car_length MEMBER car_length)
    Q_PROPERTY(QString car_name MEMBER car_name)
    Q_PROPERTY(QString car_no MEMBER car_no)
    Q_PROPERTY(QString car_tel MEMBER car_tel)
    Q_PROPERTY(QString car_type MEMBER car_type)
    Q_PROPERTY(QString car_weight MEMBER car_weight)
    Q_PROPERTY(QString carbill_branchname MEMBER carbill_branchname)
    Q_PROPERTY(QString carbill_companyname MEMBER carbill_companyname)
    Q_PROPERTY(QString carbill_no MEMBER carbill_no)
    Q_PROPERTY(QString carbill_time MEMBER carbill_time)
    Q_PROPERTY(QVariantList cert MEMBER cert)
    Q_PROPERTY(QVariantList common_city MEMBER common_city)
    Q_PROPERTY(QString created_at MEMBER created_at)
    Q_PROPERTY(QString custom_city MEMBER custom_city)
    Q_PROPERTY(QString driver_type MEMBER driver_type)
    Q_PROPERTY(QString receiver_city MEMBER receiver_city)
    Q_PROPERTY(QString remark MEMBER remark)

public:
    QString car_address;
    QString car_driver;
    QString car_imgage;
    QString car_length;
    QString car_name;
    QString car_no;
    QString car_tel;
    QString car_type;
    QString car_weight;
    QString carbill_branchname;
    QString carbill_companyname;
    QString carbill_no;
    QString carbill_time;
    QVariantList cert;
    QVariantList common_city;
    QString created_at;
    QString custom_city;
    QString driver_type;
    QString receiver_city;
    QString remark;
};
