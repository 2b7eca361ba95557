#pragma once
// Who is asking: the account that a request's user_no and user_type name, and the one refusal every module
// gives when they name nobody.
#include "standin/Action.h"
#include "standin/Paging.h"

#include <optional>

namespace standin {

class Accounts;

// The account row (see Accounts::find) that user_no and user_type name; empty when they name nobody.
QVariantMap requesterOf(Accounts &accounts, const ActionRequest &request);
// The same account's user_no; empty when they name nobody.
QString requesterNo(Accounts &accounts, const ActionRequest &request);
// "用户不存在，请重新登录": the reply to a request that names no account.
ActionResult unknownUser();

// What a list of the user's own starts from: who asks and the page asked for, or the refusal that ends the action
// instead (an unknown user before an unreadable page).
struct ListAsk
{
    QString userNo{};
    Page page{};
    std::optional<ActionResult> refusal{};
};
// The requester named by user_no and user_type.
ListAsk askForList(Accounts &accounts, const ActionRequest &request, PageSize size);
// A requester found otherwise: `userNo` empty when nobody.
ListAsk askForList(const QString &userNo, const ActionRequest &request, PageSize size);

} // namespace standin
