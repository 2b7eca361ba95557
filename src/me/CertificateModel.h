#pragma once
// One certificate of the user as the service returns it (an element of `list`): which one, the name and number on
// it, its photo's address and its review state as display text. Filled by setValuesForKeysWithDictionary.
#include <QMetaType>
#include <QObject>
#include <QString>

class CertificateModel
{
    Q_GADGET
    Q_PROPERTY(QString cert_name MEMBER cert_name)
    Q_PROPERTY(QString card_name MEMBER card_name)
    Q_PROPERTY(QString card_no MEMBER card_no)
    Q_PROPERTY(QString img MEMBER img)
    Q_PROPERTY(QString status MEMBER status)
public:
    QString cert_name; // "identity", "driver_licence", "car_licence" or "car"
    QString card_name;
    QString card_no;
    QString img;
    QString status;
};
