/*
 * Builds one line-list row from a reply dictionary. Each text field is read under its own key with
 * replyText, the qualification icons come from the `cert` array through certIconNames, and the
 * follower count is parsed as a whole number.
 */
#include "market/LineListModel.h"

#include "common/ReplyValues.h"
#include "market/MarketImages.h"

LineListModel LineListModel::fromReplyRow(const QVariantMap &row)
{
    LineListModel model;
    model.line_id = replyText(row, QStringLiteral("line_id"));
    model.cust_logo = replyText(row, QStringLiteral("cust_logo"));
    model.cust_name = replyText(row, QStringLiteral("cust_name"));
    model.cust_regadd = replyText(row, QStringLiteral("cust_regadd"));
    model.cust_tel = replyText(row, QStringLiteral("cust_tel"));
    model.custom_province = replyText(row, QStringLiteral("custom_province"));
    model.custom_city = replyText(row, QStringLiteral("custom_city"));
    model.custom_country = replyText(row, QStringLiteral("custom_country"));
    model.receiver_province = replyText(row, QStringLiteral("receiver_province"));
    model.receiver_city = replyText(row, QStringLiteral("receiver_city"));
    model.receiver_country = replyText(row, QStringLiteral("receiver_country"));
    model.certIcons = certIconNames(replyArray(row, QStringLiteral("cert")));
    // Parsed with integerValue, so "12" and "12.7" both give 12, and a missing or non-numeric
    // count gives 0.
    model.concern_count = integerValue(replyText(row, QStringLiteral("concern_count")));
    return model;
}
