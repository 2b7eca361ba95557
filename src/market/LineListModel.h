#pragma once
// One dedicated line of the line list, as io_line_list sends it: only what the row shows (the company's logo,
// name, registered address and phone, how many follow it, the start and end regions, the qualification icons),
// and the line's number its detail opens by (the detail asks for the rest). Texts as the service sends them
// (numbers as their text; null is a key the reply did not carry); the followers as a number.
#include <QString>
#include <QStringList>
#include <QVariantMap>

class LineListModel
{
public:
    QString line_id;
    QString cust_logo;
    QString cust_name;
    QString cust_regadd;
    QString cust_tel;
    QString custom_province;
    QString custom_city;
    QString custom_country;
    QString receiver_province;
    QString receiver_city;
    QString receiver_country;
    // The icons of `cert`'s qualifications, in its order (certIconNames).
    QStringList certIcons;
    long concern_count = 0;

    static LineListModel fromReplyRow(const QVariantMap &row);
};
