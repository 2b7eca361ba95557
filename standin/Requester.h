#pragma once
// Who is asking: the account that a request's user_no and user_type name, and the one refusal every module
// gives when they name nobody.
#include "standin/Action.h"

namespace standin {

class Accounts;

// The account row (see Accounts::find) that user_no and user_type name; empty when they name nobody.
QVariantMap requesterOf(Accounts &accounts, const ActionRequest &request);
// The same account's user_no; empty when they name nobody.
QString requesterNo(Accounts &accounts, const ActionRequest &request);
// "用户不存在，请重新登录": the reply to a request that names no account.
ActionResult unknownUser();

} // namespace standin
