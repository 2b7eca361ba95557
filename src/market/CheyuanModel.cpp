/*
 * Builds a CheyuanModel from one reply row by reading each field under its own key through the
 * ReplyValues helpers; it holds no state, so each call returns a fresh model.
 */
#include "market/CheyuanModel.h"

#include "common/ReplyValues.h"

CheyuanModel CheyuanModel::fromReplyRow(const QVariantMap &row)
{
    CheyuanModel model;
    model.carbill_no = replyText(row, QStringLiteral("carbill_no"));
    model.car_img = replyText(row, QStringLiteral("car_img"));
    model.car_driver = replyText(row, QStringLiteral("car_driver"));
    model.car_no = replyText(row, QStringLiteral("car_no"));
    model.car_type = replyText(row, QStringLiteral("car_type"));
    model.car_length = replyText(row, QStringLiteral("car_length"));
    model.common_city = replyTexts(row, QStringLiteral("common_city"));
    model.car_city = replyText(row, QStringLiteral("car_city"));
    model.car_tel = replyText(row, QStringLiteral("car_tel"));
    model.distance = replyFloat(row, QStringLiteral("distance"));
    // Only whether the `cert` array has any entry is kept, not its contents; an empty array gives
    // false.
    model.hasCert = !replyArray(row, QStringLiteral("cert")).isEmpty();
    return model;
}
