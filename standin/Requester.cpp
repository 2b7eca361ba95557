/*
 * Finds a request's account by its user_no and user_type, and builds the user and page that a list
 * action needs.
 */
#include "standin/Requester.h"

#include "standin/Accounts.h"

namespace standin {

QVariantMap requesterOf(Accounts &accounts, const ActionRequest &request)
{
    return accounts.findTyped(request.text(QStringLiteral("user_no")), request.text(QStringLiteral("user_type")));
}

QString requesterNo(Accounts &accounts, const ActionRequest &request)
{
    return requesterOf(accounts, request).value(QStringLiteral("user_no")).toString();
}

ActionResult unknownUser() { return ActionResult::refused(QStringLiteral("用户不存在，请重新登录")); }

ListAsk askForList(Accounts &accounts, const ActionRequest &request, PageSize size)
{
    return askForList(requesterNo(accounts, request), request, size);
}

ListAsk askForList(const QString &userNo, const ActionRequest &request, PageSize size)
{
    // An account lookup that yields no user_no ends here, so an unknown user is refused even when
    // the page is also bad.
    if (userNo.isEmpty())
        return {.refusal = unknownUser()};
    const std::optional<Page> page = readListPage(request, size);
    if (!page)
        return {.refusal = ActionResult::refused(badPageMessage())};
    return {userNo, *page, std::nullopt};
}

} // namespace standin
