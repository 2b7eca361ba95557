#pragma once
// One vehicle offer as a row of the vehicle market, as io_carbill_list answers it: every field of the offer's
// detail, and what only the list carries (the picture under `car_img`, where the vehicle stands, its distance
// from the user in kilometres, the ratings). Filled by setValuesForKeysWithDictionary.
#include "market/CheyuanDetailModel.h"

class CheyuanModel : public CheyuanDetailModel
{
    Q_GADGET
    Q_PROPERTY(QString car_city MEMBER car_city)
    Q_PROPERTY(QString car_img MEMBER car_img)
    Q_PROPERTY(QString comment_count MEMBER comment_count)
    Q_PROPERTY(QString comment_score MEMBER comment_score)
    Q_PROPERTY(QString concern_count MEMBER concern_count)
    Q_PROPERTY(QString cust_name MEMBER cust_name)
    Q_PROPERTY(QString distance MEMBER distance)

public:
    QString car_city;
    QString car_img;
    QString comment_count;
    QString comment_score;
    QString concern_count;
    QString cust_name;
    QString distance;
};
