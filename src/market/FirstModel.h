#pragma once
// One recommended company of the home tab, as io_recommend_list sends it. Texts as the service sends them
// (numbers as their text); a null text is a key the reply did not carry.
#include <QObject>
#include <QString>
#include <QVariantList>

class FirstModel
{
    Q_GADGET
    Q_PROPERTY(QString cust_id MEMBER cust_id)
    Q_PROPERTY(QString cust_logo MEMBER cust_logo)
    Q_PROPERTY(QString cust_name MEMBER cust_name)
    Q_PROPERTY(QString cust_regadd MEMBER cust_regadd)
    Q_PROPERTY(QString comment_score MEMBER comment_score)
    Q_PROPERTY(QString concern_count MEMBER concern_count)
    Q_PROPERTY(QVariantList cert MEMBER cert)
    Q_PROPERTY(QString comment_count MEMBER comment_count)
    Q_PROPERTY(QString cust_mobile MEMBER cust_mobile)
    Q_PROPERTY(QString cust_prop MEMBER cust_prop)
    Q_PROPERTY(QString cust_tel MEMBER cust_tel)
    Q_PROPERTY(QString system_type MEMBER system_type)
public:
    QString cust_id;
    QString cust_logo;
    QString cust_name;
    QString cust_regadd;
    QString comment_score;
    QString concern_count;
    QVariantList cert;
    QString comment_count;
    QString cust_mobile;
    QString cust_prop;
    QString cust_tel;
    QString system_type;
};
