#pragma once
// One cargo offer as a row of a list: every field of the offer's detail, and what only lists carry (the
// route length, the comment count, and the driver's own bid in the message centre's bid lists).
// Filled by setValuesForKeysWithDictionary.
#include "common/HuoyuanDetailModel.h"

class HuoyuanModel : public HuoyuanDetailModel
{
    Q_GADGET
    Q_PROPERTY(QString comment_count MEMBER comment_count)
    // Route length in kilometres.
    Q_PROPERTY(QString distance MEMBER distance)
    Q_PROPERTY(QString grab_price MEMBER grab_price)
    Q_PROPERTY(QString grab_at MEMBER grab_at)
    Q_PROPERTY(QString grab_remark MEMBER grab_remark)
    Q_PROPERTY(QString grab_billno MEMBER grab_billno)
    Q_PROPERTY(QString grab_point MEMBER grab_point)
    Q_PROPERTY(QString status MEMBER status)

public:
    QString comment_count;
    QString distance;
    QString grab_price;
    QString grab_at;
    QString grab_remark;
    QString grab_billno;
    QString grab_point;
    QString status;
};
