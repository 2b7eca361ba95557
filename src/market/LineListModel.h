#pragma once
// One dedicated line of the line list, as io_line_list sends it: the line, its start and end regions and the
// company that runs it. Texts as the service sends them (numbers as their text); a null text is a key the
// reply did not carry.
#include <QObject>
#include <QString>
#include <QVariantList>

class LineListModel
{
    Q_GADGET
    Q_PROPERTY(QString line_id MEMBER line_id)
    Q_PROPERTY(QString cust_logo MEMBER cust_logo)
    Q_PROPERTY(QString cust_name MEMBER cust_name)
    Q_PROPERTY(QString cust_regadd MEMBER cust_regadd)
    Q_PROPERTY(QString cust_tel MEMBER cust_tel)
    Q_PROPERTY(QString concern_count MEMBER concern_count)
    Q_PROPERTY(QString custom_province MEMBER custom_province)
    Q_PROPERTY(QString custom_city MEMBER custom_city)
    Q_PROPERTY(QString custom_country MEMBER custom_country)
    Q_PROPERTY(QString receiver_province MEMBER receiver_province)
    Q_PROPERTY(QString receiver_city MEMBER receiver_city)
    Q_PROPERTY(QString receiver_country MEMBER receiver_country)
    Q_PROPERTY(QVariantList cert MEMBER cert)
    Q_PROPERTY(QString comment_count MEMBER comment_count)
    Q_PROPERTY(QString comment_score MEMBER comment_score)
    Q_PROPERTY(QString custom_branch MEMBER custom_branch)
    Q_PROPERTY(QString receiver_branch MEMBER receiver_branch)
    Q_PROPERTY(QString line_company MEMBER line_company)
    Q_PROPERTY(QString line_domain MEMBER line_domain)
    Q_PROPERTY(QString line_feature MEMBER line_feature)
    Q_PROPERTY(QString line_name MEMBER line_name)
    Q_PROPERTY(QString line_rate MEMBER line_rate)
    Q_PROPERTY(QString line_time MEMBER line_time)
    Q_PROPERTY(QString line_transfer MEMBER line_transfer)
    Q_PROPERTY(QString line_type MEMBER line_type)
public:
    QString line_id;
    QString cust_logo;
    QString cust_name;
    QString cust_regadd;
    QString cust_tel;
    QString concern_count;
    QString custom_province;
    QString custom_city;
    QString custom_country;
    QString receiver_province;
    QString receiver_city;
    QString receiver_country;
    QVariantList cert;
    QString comment_count;
    QString comment_score;
    QString custom_branch;
    QString receiver_branch;
    QString line_company;
    QString line_domain;
    QString line_feature;
    QString line_name;
    QString line_rate;
    QString line_time;
    QString line_transfer;
    QString line_type;
};
