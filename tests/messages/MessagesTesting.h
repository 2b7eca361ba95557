#pragma once
// What the message centre's tests share: the stand-in with the demo driver's data, the driver logged in, the
// device doubles, and waiting for a list.
#include "harness/Harness.h"
#include "harness/Login.h"
#include "harness/PositionDoubles.h"
#include "harness/ScreenFixture.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/Toast.h"
#include "kit/views/RefreshFooter.h"
#include "kit/views/RefreshHeader.h"
#include "kit/views/TableView.h"

#include <QTest>

namespace messagestest {

// The body every request of the demo driver starts with, and more.
inline QVariantMap driverBody(const QVariantMap &more)
{
    QVariantMap body{{QStringLiteral("user_no"), harness::kDemoDriver.userNo},
                     {QStringLiteral("user_type"), harness::kDemoDriver.userType}};
    body.insert(more);
    return body;
}

inline QVariantMap lastFields(const standin::Server &server, const QString &action)
{
    const auto requests = harness::requestsOf(server, action);
    return requests.isEmpty() ? QVariantMap() : requests.last().fields;
}

inline bool isLoading(kit::TableView *table)
{
    return table->refreshHeader()->isRefreshing() || (table->refreshFooter() && table->refreshFooter()->isRefreshing());
}

// Waits until the table's loads have answered.
inline bool waitForList(kit::TableView *table)
{
    return table && harness::waitFor([table] { return !isLoading(table) && harness::noRequestPending(); });
}

inline bool footerShown(kit::TableView *table) { return !table->refreshFooter()->isHidden(); }

// A page of `rows` under `list` of an object result.
inline QVariantMap listPage(const QVariantList &rows)
{
    return {{QStringLiteral("code"), 1}, {QStringLiteral("result"), QVariantMap{{QStringLiteral("list"), rows}}}};
}

} // namespace messagestest
