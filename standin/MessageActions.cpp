#include "standin/MessageActions.h"

#include "standin/Accounts.h"
#include "standin/Clock.h"
#include "standin/Database.h"

#include <cmath>

namespace standin {
namespace {

bool isDriverType(const QString &userType) { return userType == QLatin1String("1") || userType == QLatin1String("4"); }

} // namespace

MessageActions::MessageActions(Services &services) : m_services(services)
{
    m_services.db.migrate(QStringLiteral("bids"),
                          {{QStringLiteral("CREATE TABLE bids (id INTEGER PRIMARY KEY, user_no TEXT NOT NULL,"
                                           " order_no TEXT NOT NULL, grab_type TEXT NOT NULL, price REAL NOT NULL,"
                                           " grab_at INTEGER NOT NULL, UNIQUE (user_no, order_no))")}});
}

void MessageActions::install(ActionTable &table)
{
    table.add(QStringLiteral("app_message/grab_bill"), [this](const ActionRequest &r) { return grabBill(r); });
}

ActionResult MessageActions::grabBill(const ActionRequest &request)
{
    const QString userType = request.text(QStringLiteral("user_type"));
    const QVariantMap account = m_services.accounts.findTyped(request.text(QStringLiteral("user_no")), userType);
    if (account.isEmpty())
        return ActionResult::refused(QStringLiteral("用户不存在，请重新登录"));
    if (!isDriverType(userType))
        return ActionResult::refused(QStringLiteral("只有司机可以竞价"));
    if (request.text(QStringLiteral("grab_type")) != QStringLiteral("查询"))
        return ActionResult::refused(QStringLiteral("竞价类型有误"));
    const QString orderNo = request.text(QStringLiteral("order_no"));
    if (m_services.db.value(QStringLiteral("SELECT COUNT(*) FROM goods WHERE order_no = ?"), {orderNo}).toInt() == 0)
        return ActionResult::refused(QStringLiteral("货源不存在或已下架"));
    bool ok = false;
    const double price = request.text(QStringLiteral("price")).toDouble(&ok);
    if (!ok || !std::isfinite(price) || price <= 0)
        return ActionResult::refused(QStringLiteral("报价有误"));
    const QString userNo = account.value(QStringLiteral("user_no")).toString();
    if (m_services.db
            .value(QStringLiteral("SELECT COUNT(*) FROM bids WHERE user_no = ? AND order_no = ?"), {userNo, orderNo})
            .toInt()
        > 0)
        return ActionResult::refused(QStringLiteral("您已对该货源竞价，请勿重复竞价"));
    if (!m_services.db.exec(QStringLiteral("INSERT INTO bids (user_no, order_no, grab_type, price, grab_at)"
                                           " VALUES (?, ?, ?, ?, ?)"),
                            {userNo, orderNo, QStringLiteral("查询"), price, m_services.clock.nowSeconds()}))
        return ActionResult::refused(QStringLiteral("竞价失败，请稍后再试"));
    return ActionResult::ok(QStringLiteral("竞价成功"));
}

} // namespace standin
